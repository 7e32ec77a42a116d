/*
 * Shows a gold row and buys it with the row's own currency. It is no store card, so its price is a
 * plain number from the table.
 */
#include "lobby/shop/Shop_GoldCard.h"

#include "data/UserInfoManager.h"
#include "lobby/Lobby.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(Shop_GoldCard);

void Shop_GoldCard::Describe(Members& members) {
    QL_FIELDS(label_Quantity, label_Price);
    QL_HANDLERS(OnClick_This);
}

void Shop_GoldCard::Set(const ShopData& sd) {
    m_ShopData = sd;
    label_Quantity->SetText(std::to_string(sd.Quantity));
    label_Price->SetText(std::to_string(sd.BuyPrice));
}

void Shop_GoldCard::OnClick_This() {
    // Currency and price both come from the row that Set kept, so Set must run before a tap.
    if (!UserInfoManager::Instance()->Check_EnoughMoney(m_ShopData.BuyMoneyType, m_ShopData.BuyPrice, true)) return;
    ServerInfo::Instance()->Buy_Gold(m_ShopData.ID, Owner().Position(), Bind(Lobby::Instance(), &Lobby::Set_NewLockUI),
                                     m_ShopData.Quantity);
}

}  // namespace ql
