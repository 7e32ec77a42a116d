#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Grid;

/// Presents, one by one, the skills that a newly reached chapter brings.
class SkillOpen : public Component {
public:
    static Ref<SkillOpen> Instance();

    void Describe(Members& members) override;

    void Set();
    void OnClick_Back();

private:
    Routine ListSkills();

    static inline Ref<SkillOpen> _ins;

    Ref<Grid> m_grid;
    Ref<Object> go_skillcard;
};

}  // namespace ql
