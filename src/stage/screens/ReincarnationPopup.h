#pragma once

#include <cstdint>

#include "data/records/Offers.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace ql {

class Button;
class Label;
class PCActor;

/// Offers the fallen heroine the run's one revive, for a ticket, gems or a video, until its countdown ends.
class ReincarnationPopup : public Component {
public:
    static Ref<ReincarnationPopup> Instance();
    /// Takes back an open offer, without ending the run.
    static void Withdraw();

    void Describe(Members& members) override;

    void Set(Ref<PCActor> pc);
    void OnClick_Reincarnation();
    void OnClick_UseGem();
    void OnClick_AD();
    /// Gives the run up.
    void OnClick_Close();
    void PC_Reincarnation();

private:
    enum class Payment : std::uint8_t { Ticket, Gems, Video };

    void ShowWaysToPay();
    void Request(Payment payment);
    void OnPaid(Payment payment);
    void RestartCountDown();
    Routine CountDown();
    void Close();

    static inline Ref<ReincarnationPopup> _ins;

    Ref<Object> go_btnAD;
    Ref<Label> label_remainTime;
    Ref<Label> label_remain;
    Ref<Label> label_gem;
    Ref<Label> label_ramnentAD;
    SoundClip ac_CountDown;
    Ref<Object> goItem;
    Ref<Object> goGem;
    Ref<Button> gemButton_;
    Ref<PCActor> m_PC;
    int Reincarnation_Gem = Offers::kReviveGems;
};

}  // namespace ql
