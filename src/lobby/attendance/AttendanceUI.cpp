/*
 * Opens the attendance calendar and fills it with one card for each day in the table. All cards
 * share one AttendancePopup, which takes over the handler of the card that was clicked.
 */
#include "lobby/attendance/AttendanceUI.h"

#include "data/tables/Table_Attendance.h"
#include "lobby/Lobby.h"
#include "lobby/attendance/AttendanceCard.h"
#include "lobby/attendance/AttendancePopup.h"
#include "platform/scene/Members.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/ScrollView.h"

namespace ql {
namespace {

constexpr float kCardScale = 0.7f;

}  // namespace

QL_COMPONENT(AttendanceUI);

Ref<AttendanceUI> AttendanceUI::Instance() {
    return SceneClone(_ins, "UI/Prefab/Attendance");
}

void AttendanceUI::Describe(Members& members) {
    QL_FIELDS(m_ScrollView, m_Grid, m_AttendancePopup);
    QL_HANDLERS(OnClick_Close);
}

// The cards are filled at every opening, since the language may have changed.
void AttendanceUI::Set() {
    Show(Bind(this, &AttendanceUI::OnClick_Close));
    const Object& original = *Templates::Load("UI/Prefab/AttendanceCard");
    int index = 0;
    for (const AttendanceData& day : Table_Attendance::Instance()->Get_AttendanceDatas()) {
        const Ref<AttendanceCard> card = CardAt<AttendanceCard>(m_Grid->Owner(), index++, original);
        card->Owner().SetLocalScale(Vec3(kCardScale));
        card->Set(day, m_AttendancePopup);
    }
    // The exchange yields false only the first time, so the list is scrolled to its start once,
    // and later openings leave its position alone.
    if (!std::exchange(MakeUI, true)) m_ScrollView->ScrollToStart();
}

void AttendanceUI::OnClick_Close() {
    Hide();
    // The lobby's badges are worked out again, as a claimed reward may have changed what the
    // player can afford.
    Lobby::Instance()->Set_NewLockUI();
}

}  // namespace ql
