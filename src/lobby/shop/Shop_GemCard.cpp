/*
 * Shows a gem row's quantity and store price, and once the payment is through asks the server for
 * that quantity, passing the card's position along with it.
 */
#include "lobby/shop/Shop_GemCard.h"

#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(Shop_GemCard);

void Shop_GemCard::Describe(Members& members) {
    QL_FIELDS(label_quantity, label_price);
    QL_HANDLERS(OnClick_This);
}

void Shop_GemCard::Set(const ShopData& sd) {
    Offer(sd);
    label_quantity->SetText(std::to_string(sd.Quantity));
    label_price->SetText(PriceText());
}

void Shop_GemCard::Deliver() {
    ServerInfo::Instance()->Update_InAppItem(m_ShopData.Quantity, Owner().Position(), m_ShopData.Quantity);
}

}  // namespace ql
