#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace ql {

class Label;
class Sprite;
struct ChapterRewardData;

/// One milestone of the reward list.
class ChapterStageRewardCard : public Component {
public:
    void Describe(Members& members) override;

    /// `crd` is a row of the table itself.
    void Set(const ChapterRewardData& crd);

private:
    enum Slot { kEnergy, kGems, kKey, kSlotCount };

    Ref<Label> label_name1, label_name2, label_stage;
    Ref<Sprite> sprite_bg;
    Ref<Object> claimedMark_;
    std::array<Ref<Object>, kSlotCount> gos_reward;
    std::array<Ref<Sprite>, kSlotCount> sprites_reward;
    std::array<Ref<Label>, kSlotCount> labels_reward;
};

}  // namespace ql
