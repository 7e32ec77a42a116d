/*
 * Dresses a label for a dropped item or scroll: it shows either the item's icon or one of the
 * scroll pictures, and follows the pick-up.
 */
#include "stage/pickups/DropItemUI.h"

#include "data/records/Scrolls.h"
#include "framework/KXUtil.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/FollowTarget.h"
#include "platform/ui/widgets/Sprite.h"
#include "stage/pickups/HommingTarget.h"

namespace ql {

QL_COMPONENT(DropItemUI);

void DropItemUI::Describe(Members& members) {
    QL_FIELDS(sprite_item, go_scroll, gos_scroll);
}

void DropItemUI::Set(eGoods goods, const std::string& itemicon, Ref<Object> target) {
    Owner().Add<FollowTarget>()->target = target;
    Owner().SetLocalScale(Vec3(0.4f));
    // The pick-up must already have a `HommingTarget`, which keeps this label and destroys it in
    // `Collect`.
    target->Get<HommingTarget>()->itemTarget = Owner();

    const bool isItem = goods == eGoods::a05_Item;
    sprite_item->Owner().SetActive(isItem);
    go_scroll->SetActive(!isItem);
    if (isItem) {
        sprite_item->SetName(itemicon);
    } else {
        KXUtil::InActivateObjects(gos_scroll, ScrollKindOf(goods));
    }
}

}  // namespace ql
