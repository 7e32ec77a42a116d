#pragma once

#include <vector>

#include "stage/choices/Boss_SkillSelectCard.h"

namespace ql {

class Button;

/// The roulette after a boss: a light runs round eleven prizes, and the heroine gets the one where it stops.
class Boss_SkillSelect : public Component {
public:
    void Describe(Members& members) override;

    void Set();
    void OnClick_Start();

private:
    Routine Spin();
    Boss_SkillSelectCard& CardIn(int slot) const;
    void LightOnly(int position);
    void Award(const BossSkillData& prize);

    std::vector<Ref<Object>> tfs_parent;
    Ref<Object> go_card;
    Ref<Button> startButton_;
    /// The prizes, in the order of the slots.
    std::vector<BossSkillData> totallist;
    /// The light is running.
    bool Touch = false;
};

}  // namespace ql
