/*
 * Shows the package whose turn it is, with its contents, and hands the refresh action to the
 * server call once it is paid for.
 */
#include "lobby/shop/Shop_Package.h"

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "data/tables/Table_Shop.h"
#include "framework/KXUtil.h"
#include "framework/screens/Clones.h"
#include "lobby/rewards/RewardItemCard.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(Shop_Package);

void Shop_Package::Describe(Members& members) {
    QL_FIELDS(m_Grid, go_itemcard, title_, label_price);
    QL_HANDLERS(OnClick_This);
}

void Shop_Package::Set(Action ref) {
    act_PackageRefresh = std::move(ref);
    // Pakage is used directly as an index into the list, so the order of the rows matters, and at
    // throws past the end.
    Offer(Table_Shop::Instance()->Get_ShopDataList(eCurrencyType::PK).at(UserInfoManager::Instance()->Pakage));
    title_->SetText(Localize("ChapterPackage", m_ShopData.ID));
    label_price->SetText(PriceText());

    // Old cards go first, or each refresh would add the contents to those already shown.
    DestroyCards(*m_Grid);
    for (const Offers::Goods& goods : Offers::PackageContents(m_ShopData.ID)) {
        KXUtil::Get_Clone<RewardItemCard>(*go_itemcard, m_Grid->Owner())->Set(goods.kind, goods.amount);
    }
}

void Shop_Package::Deliver() {
    ServerInfo::Instance()->Update_PKItem(act_PackageRefresh);
}

}  // namespace ql
