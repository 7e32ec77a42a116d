#pragma once

#include "actors/Actor.h"

namespace ql {

class PCActor;

/// A heart, which flies to the heroine and heals her.
class PCHommingActor : public Actor {
private:
    void OnStart() override;
    void OnFixedStep() override;

    Ref<PCActor> m_pPCActor;
};

}  // namespace ql
