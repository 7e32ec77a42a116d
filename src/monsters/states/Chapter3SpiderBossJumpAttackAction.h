#pragma once

#include "actors/states/attacks/JumpAttackAction.h"

namespace ql {

/// A jump that lands in six beams, whatever `iNum` says, and whichever way the spider faces.
class Chapter3SpiderBossJumpAttackAction : public JumpAttackAction {
public:
    using JumpAttackAction::JumpAttackAction;

private:
    void Release() override;
};

}  // namespace ql
