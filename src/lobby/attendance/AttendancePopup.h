#pragma once

#include "lobby/LobbyPopup.h"

namespace ql {

/// Offers today's reward as it is, or doubled for a video.
class AttendancePopup : public LobbyPopup {
public:
    void Describe(Members& members) override;

    /// `act` is told whether to double.
    void Set(Callback<bool> act);
    void OnClick_Get() { Claim(false); }
    void OnClick_Get_byAD();
    void OnClick_Back() { Hide(); }

private:
    void Claim(bool doubled);

    Callback<bool> Act_Get;
};

}  // namespace ql
