#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Animation;

/// A prop that plays a clip when something brushes it.
class CollisionAndAnimation : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void Back();

    Ref<Animation> m_anim;
    /// Its clip at rest, and its reaction.
    std::array<std::string, 2> arr_animName;
};

}  // namespace ql
