#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// Destroys its object, or hides it, some game time after each enabling.
class Lifetime : public Component {
public:
    void Describe(Members& members) override;

    float seconds = 1;
    /// Switches the object off instead, for a pool or an owner to use again.
    bool hides = false;

private:
    void OnEnabled() override { steps_ = 0; }
    void OnFixedStep() override;

    int steps_ = 0;
};

}  // namespace ql
