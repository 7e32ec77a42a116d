/*
 * Holds a card's claim handler while the player chooses between the plain and the doubled reward.
 */
#include "lobby/attendance/AttendancePopup.h"

#include "platform/scene/Members.h"
#include "server/AdManager.h"

namespace ql {

QL_COMPONENT(AttendancePopup);

void AttendancePopup::Describe(Members& members) {
    QL_HANDLERS(OnClick_Get, OnClick_Get_byAD, OnClick_Back);
}

void AttendancePopup::Set(Callback<bool> act) {
    Show(Bind(this, &AttendancePopup::OnClick_Back));
    Act_Get = std::move(act);
}

void AttendancePopup::OnClick_Get_byAD() {
    // The doubled claim runs from the ad's callback, not from the click.
    AdManager::Instance()->Show_Ad(Bind(this, &AttendancePopup::Claim, true));
}

void AttendancePopup::Claim(bool doubled) {
    // The handler is taken out before it runs, so this popup doesn't keep it afterwards.
    std::exchange(Act_Get, nullptr)(doubled);
    OnClick_Back();
}

}  // namespace ql
