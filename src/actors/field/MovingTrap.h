#pragma once

#include "actors/Actor.h"

namespace ql {

class Animation;
class BoxCollider;

/// A trap that a clip moves, and that hurts the heroine within a box.
class MovingTrap : public Actor {
public:
    void Describe(Members& members) override;

protected:
    explicit MovingTrap(std::string clip) : m_szAniName(std::move(clip)) {}

    void OnStart() override;
    /// Tests `m_pBox`, turned by `rotation` about the trap, moved by `offset` and scaled by `share`.
    void Cut(Quat rotation, Vec3 offset = {}, float share = 1) const;

    Ref<Animation> m_ani;
    std::string m_szAniName;
    float m_fSpeed = 1;

private:
    int m_iDamage = 0;
    Ref<BoxCollider> m_pBox;
};

/// A spinning saw.
class SawTrapActor : public MovingTrap {
public:
    SawTrapActor() : MovingTrap("Anim_SawTrap01_Play") {}

private:
    void OnFixedStep() override { Cut(Owner().Rotation(), {}, 0.4f); }
};

/// An axe that swings about the trap's own position.
class AxeTrapActor : public MovingTrap {
public:
    AxeTrapActor() : MovingTrap("Anim_AxeTrap_Play") {}
    void Describe(Members& members) override;

private:
    void OnFixedStep() override { Cut(m_goRotate->Rotation()); }

    Ref<Object> m_goRotate;
};

/// A blade that strikes all the time, or after a warning at random intervals.
class BladeTrapActor : public MovingTrap {
public:
    BladeTrapActor() : MovingTrap("Anim_BladeTrap01_Play") {}
    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnFixedStep() override;
    bool Waits() const { return m_fTime != -1; }

    Ref<Object> m_goMove;
    /// -1 to strike all the time.
    float m_fTime = -1;
    /// The time until the next strike.
    float m_fAccumTime = 0;
    Ref<Object> m_goEffect;
};

}  // namespace ql
