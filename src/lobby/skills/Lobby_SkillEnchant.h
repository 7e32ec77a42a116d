#pragma once

#include "data/records/Enums.h"
#include "lobby/LobbyMenuBase.h"
#include "platform/audio/Audio.h"

namespace ql {

class Grid;
class IngameSkillCard;
class Label;
class ScrollView;

/// The page on which gold raises a random run skill for good.
class Lobby_SkillEnchant : public LobbyMenuBase {
public:
    void Describe(Members& members) override;

    void Set() override;
    /// Fills the cards, the count and the price.
    void Initiate();
    void OnClick_Upgrade();

private:
    /// A swipe shows the page before it is selected.
    void OnStart() override { Set(); }

    void OnRaised(Ref<Object> effect, eSkill skill);
    Routine Reveal(Ref<Object> effect, eSkill skill);
    /// Empty for a skill that isn't listed.
    Ref<IngameSkillCard> CardOf(eSkill skill) const;

    SoundClip m_AudioClip;
    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Object> go_skillprefab, go_btnSkillLvUp;
    Ref<Label> label_upgradePrice, label_enchantcount;
    Ref<Object> go_whitescreen;
    int NeedMoney = 0;
    /// Some listed skill is below its cap.
    bool CanUpgrade = false;
    RoutineId reveal_;
};

}  // namespace ql
