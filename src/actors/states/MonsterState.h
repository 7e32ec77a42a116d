#pragma once

#include "actors/machine/LocalAction.h"
#include "actors/monster/MonsterActor.h"

namespace ql {

/// A state of a monster, with the small things that most of them do.
class MonsterState : public LocalAction {
public:
    explicit MonsterState(const StateSetup& setup)
        : LocalAction(setup), monster_(*setup.qvAction.GetActor<MonsterActor>()) {}

protected:
    MonsterActor& Monster() const { return monster_; }
    /// The monster's own copy of its table row.
    MonsterData& Numbers() const { return monster_.m_MonsterData; }
    Vec3 Position() const { return monster_.GetPosition(); }
    Vec3 Forward() const { return monster_.Owner().Forward(); }
    Vec3 ShotBone() const { return monster_.m_trArrowCrateBone->Position(); }

    /// Throws when the monster's template has none of that name.
    Ref<Object> RequiredChild(std::string_view name) const;

    PCActor& Heroine() const { return *monster_.m_pPCActor; }
    Vec3 HeroinePosition() const;
    /// The flat direction.
    Vec3 ToHeroine() const;
    float HeroineDistance() const { return glm::distance(Position(), HeroinePosition()); }
    bool IsHeroineAlive() const;
    /// Whether an inner wall, or water, lies between the two.
    bool IsHeroineScreened() const;

    float ClipTime() const { return m_QVAction.GetAniNow(); }
    bool IsClipBetween(float start, float end) const { return ClipTime() > start && ClipTime() < end; }

    /// One step's move, facing it and sliding along walls. Returns the normal of the wall in the way, or zero.
    Vec3 Advance(Vec3 heading, float speed) const;
    void SetHeight(float y) const { monster_.Owner().SetPosition(WithY(Position(), y)); }
    /// `heading`, turned further and further until the way is free for `reach`.
    Vec3 FreeHeading(Vec3 heading, float reach) const;
    /// The farthest spot on the floor, up to `reach` along `heading`, that no wall cuts off.
    Vec3 FreeSpot(Vec3 heading, float reach) const;
    /// Hurts the heroine with the monster's main attack.
    void StrikeHeroine() const;
    void ShowSlam(float scale) const;
    /// Fires `count` copies of `shot` outward from the monster, and returns them.
    std::vector<Ref<WeaponActor>> FireRing(eWeapon kind, int count, Shot shot) const;

private:
    /// It owns the machine that owns this state.
    MonsterActor& monster_;
};

/// True the first time that it is asked while the flag is set, which it clears.
inline bool Once(bool& flag) {
    return std::exchange(flag, false);
}

/// Counts a timer down by one fixed step; true once it has run out.
bool RunsOut(float& secondsLeft);

}  // namespace ql
