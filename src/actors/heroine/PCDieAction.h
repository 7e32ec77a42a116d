#pragma once

#include "actors/Actor.h"
#include "actors/Effects.h"
#include "actors/machine/LocalAction.h"

namespace ql {

/// The heroine falls, and stays down until she is revived.
class PCDieAction : public LocalAction {
public:
    using LocalAction::LocalAction;

    void OnEnter(eAction state, int iFrame) override {
        LocalAction::OnEnter(state, iFrame);
        ShowEffect("Effect/GhostStream", {.at = m_QVAction.m_pActor->GetPosition(), .life = 1});
    }
};

}  // namespace ql
