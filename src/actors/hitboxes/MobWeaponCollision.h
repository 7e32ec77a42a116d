#pragma once

#include "platform/scene/Component.h"

namespace ql {

class MonsterActor;
class PCActor;

/// A monster's hit box, on a trigger. It may also fly at the heroine, which takes it a second from any distance.
class MobWeaponCollision : public Component {
public:
    /// The values of `MobWeaponType` that fly by themselves: after their clip "SpellCast", and at once.
    static constexpr int kCastThenFly = 1;
    static constexpr int kFlyFromParent = 2;

    void Describe(Members& members) override;

    void Set(int _MobWType, Vec3 _startPos, Vec3 _targetPos, bool _nowMove);
    void Set(bool _nowMove) { MoveToTarget = _nowMove; }
    /// Does nothing unless `Destroy_AfterCollision`.
    void Destroy_Obj();

    /// Without one, it takes a twentieth of the heroine's HP.
    Ref<MonsterActor> m_MonsterActor;
    int MobWeaponType = 0;
    bool Destroy_AfterCollision = false;
    /// Which of its monster's attack values it deals.
    bool Attack1 = true;
    bool Attack2 = false;
    bool Attack3 = false;

private:
    void OnStart() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;
    Routine SetOut();
    void Hurt(PCActor& heroine) const;
    void Show(const Object& effect, Vec3 scale) const;

    Ref<Object> go_CollisionEffect;
    Vec3 v3_CollisionEffectScale{1};
    Ref<Object> go_DestoryEffect;
    Vec3 v3_DestoryEffectScale{1};
    float t = 0;
    Vec3 m_Pos;
    Vec3 m_Target;
    bool MoveToTarget = false;
    int iCrateStage = 0;
};

}  // namespace ql
