/*
 * Keeps a shop row with its store product and leads a payment to the card's own Deliver.
 */
#include "lobby/shop/StoreCard.h"

#include "server/ServerInfo.h"

namespace ql {

void StoreCard::Offer(const ShopData& row) {
    // A missing product is looked up again on each call.
    if (!m_Product || row.ID != m_ShopData.ID) m_Product = ServerInfo::Instance()->Get_Product_byID(row);
    m_ShopData = row;
}

void StoreCard::Buy() {
    ServerInfo::Instance()->Buy_InAppProduct(m_Product.value(), Bind(this, &StoreCard::OnPaid));
}

void StoreCard::CheckAndBuy() {
    ServerInfo::Instance()->BuyCheck_InAppItem(m_ShopData.ID, Bind(this, &StoreCard::Buy));
}

}  // namespace ql
