#pragma once

#include "lobby/LobbyPopup.h"

namespace ql {

class AttendancePopup;
class Grid;
class ScrollView;

/// The calendar of daily rewards.
class AttendanceUI : public LobbyPopup {
public:
    static Ref<AttendanceUI> Instance();

    void Describe(Members& members) override;

    void Set();
    void OnClick_Close();

private:
    static inline Ref<AttendanceUI> _ins;

    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<AttendancePopup> m_AttendancePopup;
    /// The cards have been built.
    bool MakeUI = false;
};

}  // namespace ql
