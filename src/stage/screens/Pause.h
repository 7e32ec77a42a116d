#pragma once

#include "stage/screens/MakeItemCardUIBase.h"

namespace ql {

class Label;

/// Freezes the fight, lists the run's skills and loot, and offers the way out to the lobby.
class Pause : public MakeItemCardUIBase {
public:
    void Describe(Members& members) override;

    void Set();
    void Set_SoundUI();
    void OnClick_Sound();
    void OnClick_CameraShake();
    void OnClick_Lobby();
    void OnClick_Close();
    /// Takes the question whether to leave down again, if it is up.
    void Withdraw_LeaveQuestion();

private:
    void ShowShake();
    Routine ListLootThenFreeze();
    Routine AskToLeave();
    void Leave();

    Ref<Grid> m_grid;
    Ref<Grid> m_grid_getitem;
    Ref<Object> go_skillcard;
    Ref<Sprite> sprite_sound;
    Ref<Sprite> sprite_sound2;
    Ref<Label> m_labelCamera;
};

}  // namespace ql
