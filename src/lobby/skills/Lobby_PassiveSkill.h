#pragma once

#include <vector>

#include "data/records/Enums.h"
#include "lobby/LobbyMenuBase.h"

namespace ql {

class Grid;
class Label;
class PassiveSkillCard;

/// The page on which each account level lets the player buy one level of a random passive skill.
class Lobby_PassiveSkill : public LobbyMenuBase {
public:
    void Describe(Members& members) override;

    void Set() override;
    void OnClick_LevelUp();

private:
    using Cards = std::vector<Ref<PassiveSkillCard>>;

    /// A swipe shows the page before it is selected.
    void OnStart() override { Set(); }

    Cards AllCards() const;
    /// The roulette, which runs until it is stopped.
    Routine Anim_SetSelect(Cards cards);
    void StopRoulette();
    void OnRaised(eSkill skill) { StartTask(Reveal(skill)); }
    Routine Reveal(eSkill skill);

    Ref<Grid> m_Grid;
    Ref<Object> go_passiveskillcard, go_btnLevelup;
    Ref<Label> label_levelupcount, label_levelupprice;
    RoutineId roulette_;
    /// The roulette's steps so far.
    int animCount = 0;
};

}  // namespace ql
