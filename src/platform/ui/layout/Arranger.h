#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// A component that puts things in place at the end of each frame, after the late updates and before drawing.
class Arranger : public Component {
public:
    virtual void Arrange() = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace ql
