#pragma once

#include "platform/scene/Component.h"

namespace ql {

class MonsterActor;

/// A dragon's jaws, on a trigger. A monster that gets between them loses part of its HP, which the dragon gains.
class DragonHeadCollision : public Component {
public:
    void Describe(Members& members) override;

    Ref<MonsterActor> m_Dragon;

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ql
