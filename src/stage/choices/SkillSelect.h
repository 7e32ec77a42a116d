#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace ql {

class Grid;
class IngameSkillCard;
struct SkillData;

/// The level-up choice of three skills: the server's in the start room, and a stored draw in every other.
class SkillSelect : public Component {
public:
    void Describe(Members& members) override;

    void Set();
    void After_SkillSelect();

private:
    void ShowCards(const std::vector<SkillData*>& offer);

    Ref<Grid> m_grid;
    Ref<Object> go_skillcard;
    std::vector<Ref<IngameSkillCard>> list_skill;
    /// How often it has opened in the start room.
    std::uint8_t count = 0;
};

}  // namespace ql
