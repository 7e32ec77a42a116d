#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// Stretches a model from its object back to the nearest wall behind it.
class RayToCollsionPointLine : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnFixedStep() override;

    Ref<Object> m_goLine;
    bool m_bInCollsionPass = false;
};

}  // namespace ql
