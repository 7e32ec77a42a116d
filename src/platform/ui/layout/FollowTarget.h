#pragma once

#include <optional>

#include "platform/ui/layout/Arranger.h"

namespace ql {

/// Keeps its object over something in the world, as the main camera sees it. It sets the position in each update, so
/// a late update may add to it. When the target is gone the object stays where it was.
class FollowTarget : public Arranger {
public:
    void Describe(Members& members) override;
    void Arrange() override;

    Ref<Object> target;

private:
    void OnUpdate() override;
    void OnDisabled() override;
    std::optional<Vec3> Place() const;

    /// Where it last put the object.
    std::optional<Vec3> placed_;
};

}  // namespace ql
