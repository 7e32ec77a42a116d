/*
 * Flies a weapon object and finds what it meets. SetStartPosition resets what the last flight left
 * behind, and fixed steps then run the state machine, whose live state calls
 * SetDirctionMovePosition. That picks homing, an arc or a straight line, and passes the offset to
 * SetPosition, which goes on in strides. A stride tests monsters, the heroine and the room before
 * it moves, and reports hits through the callbacks that the live state has bound. The side that
 * the shot belongs to, fixed at launch, decides which of these tests are made.
 */
#include "actors/weapons/WeaponActor.h"

#include "actors/Effects.h"
#include "actors/SkillValues.h"
#include "actors/Walls.h"
#include "actors/heroine/PCActor.h"
#include "actors/hitboxes/LaserLine.h"
#include "actors/monster/MonsterActor.h"
#include "actors/weapons/ShotLook.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/KXMath.h"
#include "framework/Single.h"
#include "platform/animation/Animation.h"
#include "platform/core/Time.h"
#include "platform/effects/Trail.h"
#include "platform/scene/Templates.h"
#include "platform/ui/motion/Tween.h"
#include "stage/MonsterInfo.h"

namespace ql {
namespace {

constexpr float kLandingReach = 1.6f;
constexpr float kReboundRange = 6;
constexpr float kOutOfSight = 150;
/// Skills can make her shots fly further in a step than a small monster is wide.
constexpr float kLongestStride = 0.6f;

// A trail that was never made counts as not shown.
bool IsShown(Ref<Object> trail) {
    return trail && trail->IsActiveSelf();
}

}  // namespace

QL_COMPONENT(WeaponActor);

void WeaponActor::Describe(Members& members) {
    Actor::Describe(members);
    QL_FIELDS(m_eWeapon, m_goImpactEffect, m_ani, m_AniCurve);
}

void WeaponActor::OnCreated() {
    rules_ = WeaponRules::Of(m_eWeapon);
    look_ = Owner().Get<ShotLook>();
    // Taken before any shrinking, so that a later launch can restore it.
    restingScale_ = Owner().LocalScale();
}

void WeaponActor::OnStart() {
    m_pPCActor = RoomHeroine();
    m_cAction = WeaponAction::For(m_eWeapon);
    m_cAction->WeaponInit(m_ani.Get(), this);
    m_cAction->ChangeToState(eAction::ArrowAttck);
}

void WeaponActor::OnFixedStep() {
    if (!m_pPCActor) m_pPCActor = RoomHeroine();
    // Launchers may give the arc after the launch.
    if (std::exchange(justLaunched_, false)) MarkLanding();
    m_cAction->FixedStep();
    if (!m_bScale) return;
    // Loses 5.5 percent in a step: from a scale of 1 it takes 70 steps to get down to 0.02, where
    // the object is hidden.
    Owner().SetLocalScale(Owner().LocalScale() * 0.945f);
    if (Owner().LocalScale().x > 0.02f) return;
    Owner().SetLocalScale(Vec3(0.5f));
    Hide();
    m_bScale = false;
}

void WeaponActor::SetStartPosition(const Shot& shot) {
    const Ref<PCActor> heroine = shot.qvAction ? shot.qvAction->GetActor<PCActor>() : nullptr;
    // GetMobActor reads this, so it must be set before the side and the speed are worked out.
    m_pCrateOwerAction = shot.qvAction;
    heroines_ = static_cast<bool>(heroine);
    hostile_ = static_cast<bool>(GetMobActor());
    ShowSkillTrails(heroines_);
    if (look_) look_->ShowSide(hostile_);
    justLaunched_ = true;

    m_fHomming = shot.fHomming;
    m_iAttack = shot.iAttack;
    m_dicCollsionMob.clear();
    // The starting counts are kept beside the remaining ones, so that HitMonster can tell how many
    // are used up.
    m_iPassThroughShot = m_iMaxPassThroughShot = shot.iPassThroughShot;
    m_iReboundCount = m_iMaxReboundCount = shot.iReboundCount;
    m_iReboundWallCount = shot.iReboundWallCount;
    iWallReBound = 0;
    m_pTargetMob = shot.pTargetMob;
    m_bHomming = shot.bHomming;
    m_bOneCollsionCheck = true;
    m_bDelCheck = m_bScale = false;
    // A monster's buff scales its shots: a speed of 4 with a buff of 1.5 gives 6.
    m_fSpeed = shot.fSpeed * (hostile_ ? GetMobActor()->ThorwBuffSpeed : 1);
    bRight = KXUtil::RandomTrue(0.5f);
    m_vDirection = shot.vDirection;

    m_trParent = shot.trParent;
    if (m_trParent) Owner().SetParent(m_trParent);
    // A tornado may have been called back half shrunk.
    if (IsScale()) Owner().SetLocalScale(restingScale_);
    if (m_eWeapon == eWeapon::FlamethrowerPointyRed2) Owner().SetLocalScale(Vec3(1));
    Owner().SetRotation(shot.qRotate.value_or(Facing(shot.vDirection)));
    Owner().SetPosition(shot.vPos);
    Owner().Snap();

    // A launch can come before OnStart has made the machine; OnStart then enters the live state
    // itself.
    if (m_cAction) m_cAction->ChangeToState(eAction::ArrowAttck);
    SetSpent(false);
    // Cleared after the move to the start, so that no streak runs there from the end of the last
    // flight.
    for (const Ref<Trail> trail : Owner().GetAllInChildren<Trail>()) trail->Clear();
    // Comes last, because it can end the shot at once and the resets above would undo that.
    if (heroine) HitWallAtLaunch(*heroine);
}

void WeaponActor::SetSpent(bool spent) {
    if (const Ref<RotationTween> spin = Owner().Get<RotationTween>()) spin->SetEnabled(!spent);
    if (look_) look_->ShowSpent(spent);
}

void WeaponActor::ShowSkillTrails(bool heroines) {
    const auto show = [&](Ref<Object>& trail, eSkill skill, const char* effect, float pitch,
                          std::optional<Vec3> scale) {
        const bool shown = heroines && HeldSkill(skill);
        // A trail is cloned at its first need, and afterwards only switched on or off. It is more
        // than looks: HitMonster sets a monster on fire, freezes or poisons it according to which
        // trails are shown.
        if (shown && !trail) {
            trail = Templates::Clone(
                effect, {.parent = Owner(), .position = Vec3(0), .rotation = TurnAbout(kRight, pitch), .scale = scale});
        }
        if (trail) trail->SetActive(shown);
    };
    show(m_goFire, eSkill::a021_Blaze, "Effect/TorchRed", GetPcWeaponRotate(), std::nullopt);
    show(m_goIce, eSkill::a023_Freeze, "Effect/IceMissile", GetPcWeaponRotate(), std::nullopt);
    show(m_goPoison, eSkill::a022_Poison, "Effect/PoisonBall", 0, Vec3(0.35f));
}

/// A shot that starts beyond a wall's face ends there.
void WeaponActor::HitWallAtLaunch(PCActor& heroine) {
    // The ray runs from the heroine to the bone she shoots from, and so meets a wall that the
    // flight itself, starting behind it, would miss. Only the first hit is looked at.
    const std::vector<RayHit> hits =
        Single::Physics()->CheckRayAllCollision(heroine.GetPosition(), heroine.GetCrateBone().Position());
    if (!hits.empty() && !IsLow(hits.front()) && !FliesOffEdge(hits.front())) m_actionCollision(hits.front());
}

void WeaponActor::MarkLanding() {
    const Vec3 velocity = m_vDirection * m_fSpeed;
    // Only hostile shots that come down are marked, either in an arc or in a straight line.
    if (!look_ || !hostile_ || !(IsParabola() || velocity.y < 0)) return;
    // From a height of 3, falling at 1.5 a second, it lands after 2 seconds.
    float seconds = IsParabola() ? 0 : GetPosition().y / -velocity.y;
    // An arc is followed step by step until its height reaches the floor, or until its flight time
    // is over.
    while (IsParabola() && seconds < m_fFlyTime && m_fStartYPos + m_fMaxY * m_AniCurve.At(seconds / m_fFlyTime) > 0) {
        seconds += Time::kFixedStep;
    }
    look_->MarkLanding(GetPosition() + velocity * seconds, seconds);
}

// The lower limit also keeps the flight time above zero, since FlyArc and MarkLanding divide by
// it.
void WeaponActor::SetFlyTime(float fFlyTime, float fStartYPos, float fMaxY) {
    // An arc of only a step or two would skip the part of its curve that lands it.
    m_fFlyTime = std::max(fFlyTime, 10 * Time::kFixedStep);
    m_fStartYPos = fStartYPos;
    m_fMaxY = fMaxY;
    m_fAccumFlyTime = 0;
}

void WeaponActor::WaitTimeOff(float fTime, float fNotCollsion) {
    Single::Coroutine()->WaitTime(Bind(this, &WeaponActor::Hide), fTime);
    // With -1 it can hurt until it is hidden; an earlier time leaves it visible but harmless for
    // the rest.
    if (fNotCollsion != -1) Single::Coroutine()->WaitTime(Bind(this, &WeaponActor::Disarm), fNotCollsion);
}

Ref<MonsterActor> WeaponActor::GetMobActor() const {
    return m_pCrateOwerAction ? m_pCrateOwerAction->GetActor<MonsterActor>() : nullptr;
}

int WeaponActor::GetMobAttack() const {
    const Ref<MonsterActor> monster = GetMobActor();
    return monster ? monster->m_MonsterData.Attack1 : 0;
}

// More than a question: for a kind that shrinks, it also starts the shrinking, so it may only be
// called at a hit.
bool WeaponActor::IsCollsionVisible() {
    if (IsScale()) m_bScale = true;
    return rules_.Has(WeaponRules::kOutlastsHit);
}

// An offset for Home to steer by, zero for kinds that have none. The side was drawn at launch, so
// a tornado keeps curving the same way.
Vec3 WeaponActor::IsXMove() const {
    if (m_eWeapon == eWeapon::Poison2) return Owner().Right() * 10.f;
    return IsScale() ? Owner().Right() * (bRight ? 10.f : -10.f) : Vec3(0);
}

void WeaponActor::SetDirctionMovePosition(float fSpeedRatio, float fHommingRatio) {
    const float speed = m_fSpeed * fSpeedRatio;
    // Once a friendly shot's target is gone or no longer fights, it gives up homing for the rest
    // of the flight and goes on in its last direction.
    if (m_bHomming && !hostile_) m_bHomming = m_pTargetMob && m_pTargetMob->IsFighting();
    if (m_bHomming) {
        Home(speed, m_fHomming * fHommingRatio);
    } else if (IsParabola()) {
        FlyArc(speed);
    } else {
        SetPosition(m_vDirection * speed * Time::kFixedStep);
    }
}

void WeaponActor::Home(float speed, float turnLimit) {
    const Vec3 position = GetPosition();
    Vec3 target = position + IsXMove();
    // A given target comes before the sideways offset, and that before the heroine.
    if (m_pTargetMob) {
        target = m_pTargetMob->GetPosition();
    } else if (target == position && m_pPCActor) {
        target = m_pPCActor->GetPosition();
    }

    Vec3 next = position;
    // Both the point and m_vDirection are changed in place, so the turns add up over the steps.
    // The target is brought to the shot's own height, which keeps the flight level.
    Single::Physics()->GuidedMissile(
        next, m_vDirection, {.vTarget = WithY(target, position.y), .fHomingAngle = turnLimit, .fSpeed = speed});
    // Only the offset is handed on, so that the hit tests are made on the way.
    SetPosition(next - position);
    Owner().SetRotation(Tilted(m_vDirection, m_eWeapon == eWeapon::Arrow || m_eWeapon == eWeapon::Spear ? 90 : 0));
}

void WeaponActor::FlyArc(float speed) {
    // The arc ends below the floor, so that the next step lands it.
    m_fAccumFlyTime = std::min(m_fAccumFlyTime + Time::kFixedStep, m_fFlyTime);
    const Vec3 before = GetPosition();
    SetPosition(m_vDirection * speed * Time::kFixedStep);
    // The move may have struck something and ended the live state; setting the height now would
    // lift the shot off the place where it struck.
    if (m_cAction->m_eStateID != eAction::ArrowAttck) return;
    const float height = m_fStartYPos + m_fMaxY * m_AniCurve.At(m_fAccumFlyTime / m_fFlyTime);
    Owner().SetPosition(WithY(GetPosition(), m_fAccumFlyTime < m_fFlyTime ? height : std::min(height, 0.f)));
    // Turned along the distance really covered, height included, so that it tips over as the arc
    // falls.
    Face(GetPosition() - before);
}

void WeaponActor::SetPosition(Vec3 vPos) {
    // The check is only on for shots that have left over an open edge, which would otherwise fly
    // on without end.
    if (m_bDelCheck && m_pPCActor && glm::distance(GetPosition(), m_pPCActor->GetPosition()) > kOutOfSight) Hide();
    // A friendly move of 1.5 is split into three strides of 0.5, while a hostile one is made in
    // one piece.
    const int strides = hostile_ ? 1 : 1 + static_cast<int>(glm::length(vPos) / kLongestStride);
    for (int i = 0; i < strides; ++i) {
        // A hit may have moved, turned or hidden the shot, so the rest of the move is dropped.
        if (!Stride(vPos / static_cast<float>(strides))) return;
    }
}

bool WeaponActor::Stride(Vec3 move) {
    const Vec3 next = GetPosition() + move;
    const Ref<MonsterActor> monster = hostile_ ? nullptr : MonsterAt(next);
    // A monster that was already hit, or does not fight, lets the shot pass. The room is not
    // tested in that stride either.
    if (monster && monster->IsFighting() && std::ranges::count(m_dicCollsionMob, monster->m_iSeqID) == 0) {
        HitMonster(*monster);
        return false;
    }
    if (hostile_ && HitsHeroine(next)) return false;
    if (!monster && HitsRoom(move)) return false;
    Owner().SetPosition(next);
    return true;
}

bool WeaponActor::HitsRoom(Vec3 move) {
    const Vec3 next = GetPosition() + move;
    // The floor comes before the walls, and kinds that ignore walls land on it all the same.
    if (next.y <= 0) {
        Land(WithY(next, 0));
        return true;
    }
    const std::optional<RayHit> wall = IsCollsionPass() ? std::nullopt : WallOnTheWay(next);
    if (!wall) return false;
    // Such a kind does not stop at a wall: it slides along it while it shrinks away.
    if (IsScale()) {
        m_bScale = true;
        SlideAlong(move, wall->normal);
        return true;
    }
    if (GoesThrough(*wall)) return false;
    HitWall(*wall);
    return true;
}

bool WeaponActor::HitsHeroine(Vec3 next) {
    // Kinds that pass here can still hurt her in Land.
    if (IsInCollsionPass() || !m_bOneCollsionCheck || !m_pPCActor) return false;
    // The shot's height is left out, so one that flies overhead counts as if it were at floor
    // level.
    if (glm::distance(WithY(next, 0), m_pPCActor->GetPosition()) > CollsionLen()) return false;
    // Disarmed before the damage is dealt, so that one flight hurts her once.
    Disarm();
    if (GetMobActor()) m_actionPcCollision(GetMobAttack(), true, IsCollsionVisible());
    return true;
}

Ref<MonsterActor> WeaponActor::MonsterAt(Vec3 place) const {
    const Ref<MonsterInfo> room = MonsterInfo::Instance();
    const Ref<MonsterActor> monster = room ? room->GetSelectMobAttckPositon(place, {}, GetSize(), true) : nullptr;
    if (!monster) return nullptr;
    // A wall between the shot and the monster shields it, even when it is within reach.
    return Single::Physics()->CheckRayAllInCollision(GetPosition(), monster->GetPosition()).empty() ? monster : nullptr;
}

void WeaponActor::HitMonster(MonsterActor& monster) {
    // Noted before the search below, so that the shot does not go on to the monster it has just
    // hit.
    m_dicCollsionMob.push_back(monster.m_iSeqID);
    // The rebounds already used weaken the hit: with 3 given and 1 left, that is 2.
    MonsterCollsionInfo info{.hit = monster,
                             .iRebound = m_iMaxReboundCount - m_iReboundCount,
                             .iWallReBound = iWallReBound,
                             .m_iAttack = m_iAttack,
                             .bFire = IsShown(m_goFire),
                             .bIce = IsShown(m_goIce),
                             .bPoison = IsShown(m_goPoison)};
    if (m_iReboundCount > 0) {
        if (const auto next =
                MonsterInfo::Instance()->GetSelectMobAttckPositon(GetPosition(), m_dicCollsionMob, kReboundRange)) {
            m_pTargetMob = next;
            Aim(KXMath::GetDirection(GetPosition(), next->GetPosition(), true));
            info.bRebound = true;
        }
    }
    if (m_iPassThroughShot > 0) {
        // The count is read before it goes down: with 2 passes given, the first monster gets 0
        // losses and the second 1. This replaces the number of rebounds.
        info.iRebound = m_iMaxPassThroughShot - m_iPassThroughShot--;
        info.bRebound = true;
    }
    m_actionMonsterCollision(info);
    --m_iReboundCount;
}

void WeaponActor::Land(Vec3 point) {
    Owner().SetPosition(point);
    // The floor is reported without a collider, so the callback has to cope with a null one.
    m_actionCollision(RayHit{.point = point});
    // Kinds that flew past her in HitsHeroine do their harm here instead, to a heroine within 1.6
    // of the landing point.
    if (!IsInCollsionPass() || !GetMobActor() || !m_pPCActor) return;
    if (glm::distance(point, m_pPCActor->GetPosition()) <= kLandingReach)
        m_actionPcCollision(GetMobAttack(), false, false);
}

std::optional<RayHit> WeaponActor::WallOnTheWay(Vec3 next) const {
    const std::vector<RayHit> hits = Single::Physics()->CheckRayAllCollision(GetPosition(), next, IsInCollsionPass());
    if (hits.empty()) return std::nullopt;
    // Something that stops shots is preferred to what they can go through, so that a passable
    // obstacle does not hide a solid one on the same way. The search starts at the back of the
    // list.
    const auto solid = std::find_if(hits.rbegin(), hits.rend(), StopsShots);
    return solid == hits.rend() ? hits.front() : *solid;
}

bool WeaponActor::FliesOffEdge(const RayHit& wall) const {
    return m_eWeapon != eWeapon::ArrowSkill && IsOpenEdge(*wall.collider);
}

bool WeaponActor::GoesThrough(const RayHit& wall) {
    if (heroines_ && wall.collider->Owner().layer == Layer::kInCollider && SkillTriggers(eSkill::a033_WallPiercing))
        return true;
    // Assigns on purpose: the shot has left the room, and from now on SetPosition hides it when it
    // is more than 150 away from the heroine.
    if (FliesOffEdge(wall)) return m_bDelCheck = true;
    return !StopsShots(wall);
}

void WeaponActor::HitWall(const RayHit& wall) {
    // After a wall, monsters that were hit before can be hit again.
    m_dicCollsionMob.clear();
    if (m_iReboundWallCount > 0) {
        Bounce(wall);
    } else {
        // Comes before the move to the wall and the callback, so that the pieces start from where
        // the shield still is.
        CheckCollsionCrateObject();
        Owner().SetPosition(wall.point);
        m_actionCollision(wall);
    }
    // Raised after the bounce, since Bounce uses the old count to find the aim line: 0 at the
    // first wall.
    if (rules_.Has(WeaponRules::kCountsBounces)) ++iWallReBound;
    --m_iReboundWallCount;
}

void WeaponActor::Bounce(const RayHit& wall) {
    auto [start, direction] = Reflected(m_vDirection, wall);
    // A shot that was announced by aim lines keeps to them, unless they have since been aimed elsewhere.
    const Ref<MonsterActor> monster = GetMobActor();
    if (monster && !monster->GetThrowLineAngle(eAction::None).arr.empty() &&
        iWallReBound < std::ssize(monster->m_listGuidEffect)) {
        const LaserLine& line = *monster->m_listGuidEffect.at(iWallReBound);
        // The line takes over only if its own hit point is less than 1 away from this one;
        // otherwise the reflection stands.
        if (glm::distance(line.HitInfo.point, wall.point) < 1) std::tie(start, direction) = line.Bounce();
    }
    Owner().SetPosition(start);
    Aim(direction);
}

// Turns the model along with the flight; changing m_vDirection alone would leave it pointing the
// old way.
void WeaponActor::Aim(Vec3 direction) {
    m_vDirection = direction;
    Owner().SetRotation(Tilted(direction, GetPcWeaponRotate()));
}

/// A thrown shield breaks into three against a wall.
void WeaponActor::CheckCollsionCrateObject() {
    const Ref<MonsterActor> thrower = GetMobActor();
    if (m_eWeapon != eWeapon::Shield || !thrower || !thrower->IsFighting() || !m_pPCActor) return;
    // The pieces fan out around the direction to the heroine. They carry the thrower's state
    // machine, which makes them hostile and gives them his attack.
    for (const float angle : {-35.f, 0.f, 35.f}) {
        const Vec3 direction = Yawed(KXMath::GetDirection(GetPosition(), m_pPCActor->GetPosition(), true), angle);
        Fire(eWeapon::Shield2, {.vPos = GetPosition() + direction * 0.5f,
                                .vDirection = direction,
                                .qvAction = m_pCrateOwerAction,
                                .fSpeed = 4.5f});
    }
}

}  // namespace ql
