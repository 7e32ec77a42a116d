#pragma once

#include "lobby/LobbyPopup.h"

namespace ql {

class Label;

/// The new year's offer: gems for scrolls of every kind, a limited number of times.
class NewYearEvent : public LobbyPopup {
public:
    static Ref<NewYearEvent> Instance();
    void Describe(Members& members) override;

    void Set();
    void OnClick_Buy();
    void OnClick_Back() { Hide(); }

private:
    /// Pays for that many exchanges on the device; a negative count pays back.
    void Spend(int exchanges);
    void ShowRemaining();

    static inline Ref<NewYearEvent> _ins;

    Ref<Label> label_remain;
};

}  // namespace ql
