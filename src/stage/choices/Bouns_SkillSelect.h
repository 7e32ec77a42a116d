#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

namespace ql {

class Sprite;
struct SkillData;

/// The fairy's gift after certain stages: a heal, or one of two improvements.
class Bouns_SkillSelect : public Component {
public:
    void Describe(Members& members) override;

    void Set();

private:
    void OnUpdate() override;
    void OnPicked();

    /// A slot's first child is its glow, and its second the card.
    std::array<Ref<Object>, 3> tfs_skillcardparent;
    std::array<Ref<Sprite>, 3> arrBackImg;
    Ref<Object> go_ingameskillcard;
    std::vector<SkillData*> list_3skill;
};

}  // namespace ql
