#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// Lets the events of a clip switch a monster's hit boxes, and show an effect. A handler without its field does
/// nothing.
class ColliderContorlbyAnimationEvent : public Component {
public:
    void Describe(Members& members) override;

    void enabled_Collider();
    void disabled_Collider();
    void Enabled_Collider_fromArray(int _index);
    void Disabled_Collider_fromArray(int _index);
    void Enabled_ParticleCollision();
    void Disabled_ParticleCollision();
    /// Chooses which attack value, from 1 to 3, the hit box of `m_Collider` deals.
    void Set_MobAttack(int _attack);
    void Make_Effect();
    /// For a clip that was cut short.
    void DisarmAll();

private:
    void OnCreated() override { DisarmAll(); }

    Ref<Collider> m_Collider;
    std::vector<Ref<Collider>> arr_Collider;
    Ref<class ParticleCollision2> m_ParticleCollision;
    Ref<Object> go_Effect;
    Ref<Object> tf_EffectPos;
    Vec3 v3_EffectScale{1};
};

}  // namespace ql
