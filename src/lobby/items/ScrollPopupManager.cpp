/*
 * Fills a popup with the picture, name, description and owned amount of one kind of scroll, all
 * found from its key.
 */
#include "lobby/items/ScrollPopupManager.h"

#include "data/UserInfoManager.h"
#include "framework/KXUtil.h"
#include "lobby/items/ItemLooks.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"

namespace ql {

QL_COMPONENT(ScrollPopupManager);

Ref<ScrollPopupManager> ScrollPopupManager::Instance() {
    return KeptClone(_ins, "UI/Prefab/ScrollPopupManager");
}

void ScrollPopupManager::Describe(Members& members) {
    TweenedPopup::Describe(members);
    QL_FIELDS(arr_scroll, label_name, label_desc, label_quantity);
}

void ScrollPopupManager::Open_ScrollPopup(const std::string& _scroll) {
    Open();
    // The index picks the picture and builds the text keys: kind 2 uses "Scroll2" and
    // "Scroll2Desc". The amount is looked up by the key itself, which has to be present in
    // dic_ScrollInfo.
    const int kind = ScrollKindOfKey(_scroll);
    KXUtil::InActivateObjects(arr_scroll, kind);
    label_name->SetText(Localize(fmt::format("Scroll{}", kind)));
    label_desc->SetText(Localize(fmt::format("Scroll{}Desc", kind)));
    label_quantity->SetText(
        fmt::format("{}: {}", Localize("Amount"), UserInfoManager::Instance()->dic_ScrollInfo.at(_scroll)));
}

}  // namespace ql
