/*
 * Gives the monster states their shared tools for aiming, moving, probing for walls, striking and
 * firing. The helpers read the positions of monster and heroine afresh on each call and keep
 * nothing between calls, so a state that wants a fixed aim must store it. Movement and timers
 * count in fixed steps and belong in OnFixedUpdate.
 */
#include "actors/states/MonsterState.h"

#include "actors/Effects.h"
#include "actors/heroine/PCActor.h"
#include "framework/KXMath.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "platform/core/Time.h"

namespace ql {

Ref<Object> MonsterState::RequiredChild(std::string_view name) const {
    const Ref<Object> child = monster_.Owner().FindDescendant(name);
    if (!child) throw std::runtime_error(monster_.Owner().Path() + " has no child " + std::string(name));
    return child;
}

Vec3 MonsterState::HeroinePosition() const {
    return Heroine().GetPosition();
}

Vec3 MonsterState::ToHeroine() const {
    return KXMath::GetDirection(Position(), HeroinePosition(), true);
}

bool MonsterState::IsHeroineAlive() const {
    return Heroine().Get_HP() > 0;
}

bool MonsterState::IsHeroineScreened() const {
    return !Single::Physics()->CheckRayAllInCollision(Position(), HeroinePosition()).empty();
}

Vec3 MonsterState::Advance(Vec3 heading, float speed) const {
    // A second call within one step would double the speed.
    return monster_.SetPosition(heading * speed * Time::kFixedStep, true, true);
}

Vec3 MonsterState::FreeHeading(Vec3 heading, float reach) const {
    constexpr int kProbes = 73;
    for (int probe = 1; probe <= kProbes; ++probe) {
        if (!Single::Physics()->CheckPlayerCollision(Position(), Position() + heading * reach, 0.05f)) break;
        // The turns add up: 5, 15, 30, then 50 degrees off the first heading. If every probe is
        // blocked, the last heading goes back untested.
        heading = Yawed(heading, 5.f * probe);
    }
    return heading;
}

Vec3 MonsterState::FreeSpot(Vec3 heading, float reach) const {
    const Vec3 origin = WithY(Position(), kStandingHeight);
    // A reach of 0.8 is tried at 0.8, 0.7 and so on down to about 0.1. If all are blocked, the
    // monster's own spot is the answer.
    for (; reach > 0.05f; reach -= 0.1f) {
        if (!Single::Physics()->CheckPlayerCollision(origin, origin + heading * reach, 0.05f))
            return origin + heading * reach;
    }
    return origin;
}

void MonsterState::StrikeHeroine() const {
    Heroine().SetDamege({.iDamege = Numbers().Attack1, .pMob = monster_});
}

void MonsterState::ShowSlam(float scale) const {
    const Ref<Object> slam = ShowEffect("Effect/CartoonyBodySlam", {.at = WithY(Position(), 0.3f), .life = 2});
    slam->SetLocalScale(slam->LocalScale() * scale);
}

std::vector<Ref<WeaponActor>> MonsterState::FireRing(eWeapon kind, int count, Shot shot) const {
    std::vector<Ref<WeaponActor>> ring;
    shot.qvAction = m_QVAction;
    for (int i = 0; i < count; ++i) {
        // The division is whole: 7 shots stand 51 degrees apart, with 54 left before the first.
        // Angles start from kForward, not from the monster's facing.
        shot.vDirection = Yawed(kForward, static_cast<float>(360 / count * i));
        ring.push_back(Fire(kind, shot));
    }
    return ring;
}

bool RunsOut(float& secondsLeft) {
    // The timer runs on below zero and stays run out, so the caller must reload it or add a flag
    // for a single event.
    secondsLeft -= Time::kFixedStep;
    return secondsLeft <= 0;
}

}  // namespace ql
