/*
 * Opens the store with the shop's product ids and turns each purchase it reports into goods
 * granted by the server. ProcessPurchase keeps the purchase in m_PurchaseEventArgs;
 * DeliverPurchase hands it to the buyer's action or, when there is none, to DeliverByKind. The
 * server calls wrapped by Delivering confirm the purchase to the store once the goods have been
 * taken.
 */
#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "data/tables/Table_Player.h"
#include "data/tables/Table_Shop.h"
#include "framework/screens/PopupManager.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"
#include "platform/ui/text/Localization.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

/// Throws when the package holds no heroine.
const PlayerData& HeroineSoldBy(const ShopData& package) {
    const PlayerData* heroine = FindRow(Table_Player::Instance()->list_PlayerData, &PlayerData::InApp, package.ID);
    if (!heroine) throw std::invalid_argument(fmt::format("shop row {} sells no heroine", package.ID));
    return *heroine;
}

void Welcome(const PlayerData& heroine) {
    UserInfoManager::Instance()->dic_PCBuy[heroine.Player] = true;
    ShowPopup(Localize("BuyPC", Localize(heroine.Name)));
}

}  // namespace

void ServerInfo::Init_InApp_Store() {
    std::vector<std::string> productIds;
    for (const eCurrencyType kind : {eCurrencyType::GE, eCurrencyType::PK, eCurrencyType::AR}) {
        for (const ShopData& row : Table_Shop::Instance()->Get_ShopDataList(kind)) {
            if (!row.GoogleID.empty()) productIds.push_back(row.GoogleID);
        }
    }
    Services::Current().store.Open(productIds, *this);
}

void ServerInfo::OnInitialized(StoreFront& controller) {
    m_storeController = &controller;
    Log::Info("OnInitialized");
}

void ServerInfo::OnInitializeFailed(StoreFailure reason) {
    Log::Info("OnInitializeFailed : {}", EnumName(reason));
    m_storeController = nullptr;
    Init_InApp_Store();
}

std::optional<StoreProduct> ServerInfo::Get_Product_byID(const ShopData& row) const {
    return m_storeController ? m_storeController->FindProduct(row.GoogleID) : std::nullopt;
}

void ServerInfo::Buy_InAppProduct(const StoreProduct& product, Callback<bool> afterBuy) {
    Services::Current().analytics.RecordTransaction({product.id, product.price, product.currencyCode});
    if (!m_storeController) return Init_InApp_Store();
    Act_AfterBuy = std::move(afterBuy);
    m_storeController->Buy(product.id);
}

void ServerInfo::OnPurchaseFailed(const StoreProduct&, PurchaseFailure reason) {
    // Dropped, or the next purchase to arrive would be delivered through this buyer's action.
    Act_AfterBuy = nullptr;
    if (reason != PurchaseFailure::Cancelled) ShowPopup("인앱 구매 실패\n\n" + EnumName(reason));
}

PurchaseState ServerInfo::ProcessPurchase(const StorePurchase& purchase) {
    m_PurchaseEventArgs = purchase;
    // A purchase that arrives before the login waits in the field for Check_Retrieved.
    if (IsLogin) DeliverPurchase();
    // It stays open until the server has granted its goods.
    return PurchaseState::Pending;
}

void ServerInfo::Check_Retrieved() {
    if (m_PurchaseEventArgs) DeliverPurchase();
}

void ServerInfo::DeliverPurchase() {
    // A copy, so that `product` stays valid whatever the delivery does to the field.
    const StorePurchase purchase = *m_PurchaseEventArgs;
    const StoreProduct& product = purchase.product;
    const Callback<bool> afterBuy = std::exchange(Act_AfterBuy, nullptr);
    Guarded([&] { afterBuy.IsCallable() ? afterBuy(true) : DeliverByKind(product); });
    Services::Current().analytics.RecordTransaction(
        {purchase.transactionId, product.price, product.currencyCode, purchase.receipt});
    // Comes last, because Delivering reads this field while the server call is being built;
    // without it the purchase wouldn't be confirmed.
    m_PurchaseEventArgs.reset();
}

void ServerInfo::DeliverByKind(const StoreProduct& product) {
    const ShopData* row = Table_Shop::Instance()->Get_ShopData(product.id);
    if (!row) throw std::invalid_argument("the shop doesn't sell \"" + product.id + '"');
    // Heroine packages share the kind PK with other packages, so they are picked out first, by row
    // id.
    if (row->MoneyType == eCurrencyType::PK && Offers::IsHeroinePackage(row->ID)) {
        const PlayerData& heroine = HeroineSoldBy(*row);
        BuyPC(heroine.Player, [heroine] { Welcome(heroine); });
    } else if (row->MoneyType == eCurrencyType::PK) {
        Update_PKItem(nullptr);
    } else if (row->MoneyType == eCurrencyType::AR) {
        Update_ARItem([id = row->ID] { ShowPopup(Localize("ADRemoverRetrive" + std::to_string(id))); });
    } else {
        // Whatever is left is delivered as gems. No button was pressed for it, so the fly-in
        // starts from the default position.
        Update_InAppItem(0, {}, row->Quantity);
    }
}

Callback<const Reply&> ServerInfo::Delivering(Callback<const Reply&> onSuccess) const {
    // The purchase is copied now, as the field may be empty when the answer comes. A call made
    // outside a delivery copies an empty value and confirms nothing.
    return [purchase = m_PurchaseEventArgs, onSuccess](const Reply& reply) {
        onSuccess(reply);
        // Looked up when the answer comes, since the store can be lost while the call runs.
        // Confirming comes after onSuccess, so a reply that throws leaves the purchase open.
        StoreFront* store = Instance()->m_storeController;
        if (purchase && store) store->Confirm(*purchase);
    };
}

}  // namespace ql
