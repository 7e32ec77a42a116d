#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// Stays with a target for a while, then hides. It goes when the target does.
class FollowObject : public Component {
public:
    void Describe(Members& members) override;

    /// Shows it, for the full time again.
    void Initiate_t();

    Ref<Object> tf_Target;
    Vec3 v3_Add;
    float InActive_AfterSecond = 1;

private:
    void OnUpdate() override;

    float t = 0;
};

}  // namespace ql
