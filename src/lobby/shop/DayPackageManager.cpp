/*
 * Fills a popup with a card for each day pack in the shop table. The cards get Set itself as their
 * refresh action, so they can have the whole list filled again.
 */
#include "lobby/shop/DayPackageManager.h"

#include "data/records/Offers.h"
#include "data/tables/Table_Shop.h"
#include "framework/KXUtil.h"
#include "lobby/shop/DayPackCard.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"

namespace ql {

QL_COMPONENT(DayPackageManager);

Ref<DayPackageManager> DayPackageManager::Instance() {
    return SceneClone(_ins, "UI/Prefab/DayPackageManager");
}

void DayPackageManager::Describe(Members& members) {
    QL_FIELDS(m_Grid, go_cardPrefab);
    QL_HANDLERS(OnClick_Close);
}

void DayPackageManager::Set() {
    Show(Bind(this, &DayPackageManager::OnClick_Close));
    int index = 0;
    for (const ShopData& row : Table_Shop::Instance()->Get_ShopDataList(eCurrencyType::PK)) {
        // The index below moves on only for day packs, so skipped rows leave no gaps among the
        // cards.
        if (!Offers::IsDayPack(row.ID)) continue;
        CardAt<DayPackCard>(m_Grid->Owner(), index++, *go_cardPrefab)->Set(row, Bind(this, &DayPackageManager::Set));
    }
    m_Grid->LayOut();
}

}  // namespace ql
