/*
 * Shows one day of the attendance calendar and claims its reward. A click goes through
 * AttendancePopup, which calls Get_Attendance with the player's choice. The server's reply then
 * reaches OnClaimed, which updates the local user data, shows the reward and redraws the card.
 */
#include "lobby/attendance/AttendanceCard.h"

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "framework/screens/Clones.h"
#include "lobby/attendance/AttendancePopup.h"
#include "lobby/chapters/Lobby_Stage.h"
#include "lobby/rewards/RewardItemCard.h"
#include "lobby/rewards/RewardItems.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/AccountData.h"
#include "server/Rewards.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

constexpr int kWeekDay = 7;

}  // namespace

QL_COMPONENT(AttendanceCard);

void AttendanceCard::Describe(Members& members) {
    QL_FIELDS(sprite_flag, label_day, tf_cardParent, go_card, go_get, go_canGet);
    QL_HANDLERS(OnClick_Get);
}

void AttendanceCard::Set(const AttendanceData& ad, Ref<AttendancePopup> ap) {
    m_AttendanceData = ad;
    m_AttendancePopup = ap;
    label_day->SetText(std::to_string(ad.Day));
    const bool special = ad.Day == kWeekDay || ad.Day == Offers::kLastAttendanceDay;
    sprite_flag->SetName(special ? "flag_02_blue02" : "flag_02_yellow");

    const UserInfoManager& user = *UserInfoManager::Instance();
    go_get->SetActive(user.GetAttendanceCount >= ad.Day);
    // With 3 days claimed, days 1 to 3 carry the claimed mark, and day 4 the other one as long as
    // CanGetAttendance is set.
    go_canGet->SetActive(user.CanGetAttendance && ad.Day == user.GetAttendanceCount + 1);

    // Set runs again at every opening and after a claim, so the preview is cloned once and then
    // refilled.
    if (!preview_) {
        preview_ = KXUtil::Get_Clone<RewardItemCard>(*go_card, tf_cardParent);
        // Not a page of the lobby: the window's own list takes the drags that start on the reward.
        RemoveDragRouter(preview_->Owner());
    }
    preview_->Set(ad.Goods, ad.Amount);
}

void AttendanceCard::OnClick_Get() {
    // The last day is claimed directly, without the offer to double it.
    if (m_AttendanceData.Day == Offers::kLastAttendanceDay) return Get_Attendance(false);
    m_AttendancePopup->Set(Bind(this, &AttendanceCard::Get_Attendance));
}

void AttendanceCard::Get_Attendance(bool ad) {
    const int amount = m_AttendanceData.Amount * (ad ? 2 : 1);
    // The amount is bound now, so OnClaimed adds and shows the same figure that the choice gave:
    // 50 becomes 100 with an ad.
    ServerInfo::Instance()->Get_Attendance(ad, Bind(this, &AttendanceCard::OnClaimed, amount));
}

void AttendanceCard::OnClaimed(int amount, std::int64_t seq, eEquipType item) {
    UserInfoManager& user = *UserInfoManager::Instance();
    // Both fields must change before the redraw below, which picks the card's marks from them.
    user.CanGetAttendance = false;
    ++user.GetAttendanceCount;
    const eGoods goods = m_AttendanceData.Goods;
    user.Add_Goods(goods, amount);
    if (goods == eGoods::a14_ItemEpic) AddOwnedItem(seq, item, eGrade::a04_Epic);

    // A positive `seq` shows the item that came with the reply, anything else the plain goods and
    // amount.
    seq > 0 ? Rewards{.epicItem = item}.Show() : RewardItems::Instance()->Set(goods, amount);
    Set(m_AttendanceData, m_AttendancePopup);
    Lobby_Stage::Instance()->Set_New();
}

}  // namespace ql
