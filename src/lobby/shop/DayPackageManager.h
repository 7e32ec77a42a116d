#pragma once

#include "lobby/LobbyPopup.h"

namespace ql {

class Grid;

/// The popup of the packs that can be had once a day.
class DayPackageManager : public LobbyPopup {
public:
    static Ref<DayPackageManager> Instance();
    void Describe(Members& members) override;

    /// Opens it, or brings it up to date.
    void Set();
    void OnClick_Close() { Hide(); }

private:
    static inline Ref<DayPackageManager> _ins;

    Ref<Grid> m_Grid;
    Ref<Object> go_cardPrefab;
};

}  // namespace ql
