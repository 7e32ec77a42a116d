#pragma once

#include "actors/machine/LocalAction.h"

namespace ql {

/// The heroine runs where the joystick points.
class ControllMoveAction : public LocalAction {
public:
    /// Units a second.
    static constexpr float kSpeed = 5;

    using LocalAction::LocalAction;

    void OnEnter(eAction state, int iFrame) override;
    void OnExit(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;
};

}  // namespace ql
