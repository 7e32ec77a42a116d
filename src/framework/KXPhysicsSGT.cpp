/*
 * Answers wall queries by choosing layers for `Physics`, and moves things one fixed step at a
 * time. `GuidedMissile` picks a heading and passes the resulting velocity to `CalculationEuler`,
 * which also drives the spring. Position, direction and speed live with the caller, who must pass
 * them back in for the next step.
 */
#include "framework/KXPhysicsSGT.h"

#include "framework/KXMath.h"

namespace ql {
namespace {

constexpr LayerMask kOuterWalls = Layers::Bit(Layer::kCollider);
constexpr LayerMask kInnerWalls = Layers::Bit(Layer::kInCollider);
constexpr float kMoverRadius = 0.1f;
constexpr float kUsualTurn = 4;

/// Rounding can push the dot product of opposite directions past -1.
float DegreesBetween(Vec3 a, Vec3 b) {
    return std::acos(glm::clamp(glm::dot(Normalized(a), Normalized(b)), -1.f, 1.f)) * kRadToDeg;
}

}  // namespace

std::optional<RayHit> KXPhysicsSGT::CheckPlayerCollision(Vec3 vPos0, Vec3 vPos1, float fOffset, bool bPassInCollider,
                                                         HitFilter ignores) const {
    const Vec3 lift(0, 0.1f, 0);
    // Starts half a unit behind the mover, so that a wall right at `vPos0` still lies ahead of the
    // sweep. Moving from x = 0 to 2 with an offset of 0.4, it runs from -0.5 to 2.2.
    const Vec3 start = vPos0 + Normalized(vPos0 - vPos1) * 0.5f;
    const Vec3 end = vPos1 + Normalized(vPos1 - start) * (0.5f * fOffset);
    std::optional<RayHit> hit =
        Physics::SweepSphere(start + lift, kMoverRadius, end - start, std::max(glm::distance(start, end), fOffset),
                             bPassInCollider ? kOuterWalls : kOuterWalls | kInnerWalls, ignores);
    if (hit) hit->point += hit->normal * (fOffset + 0.00001f);
    return hit;
}

std::vector<RayHit> KXPhysicsSGT::CheckRayAllInCollision(Vec3 vPos0, Vec3 vPos1) const {
    return CheckRayAllCollision(vPos0, vPos1, true, true);
}

std::vector<RayHit> KXPhysicsSGT::CheckRayAllCollision(Vec3 vPos0, Vec3 vPos1, bool bInColliderPass,
                                                       bool bColliderPass) const {
    // `bColliderPass` counts only together with `bInColliderPass`; alone it changes nothing.
    const LayerMask layers = !bInColliderPass ? kOuterWalls | kInnerWalls : bColliderPass ? kInnerWalls : kOuterWalls;
    return Physics::CastRay(vPos0, vPos1 - vPos0, glm::distance(vPos0, vPos1), layers);
}

void KXPhysicsSGT::GuidedMissile(Vec3& vPos, Vec3& vDirection, Homing homing) const {
    // A target of zero would mean none to the step below.
    if (glm::length(homing.vTarget) <= 0.1f) homing.vTarget.z = -0.1f;
    const Vec3 toTarget = KXMath::GetDirection(vPos, homing.vTarget, false);
    // Already on the target: there is no heading to take, so position and direction stay as they
    // are.
    if (toTarget == Vec3(0)) return;

    const Vec3 arrival = Normalized(WithY(homing.vTargetDirection, 0));
    const float offCourse = homing.vTargetDirection == Vec3(0)
                                ? 0
                                : GetAngleToPosition(KXMath::GetDirection(homing.vTarget, vPos, true), arrival, false);
    // Between 10 and 90 degrees off, the missile follows a circle that meets the target against
    // `arrival`. Such a circle's tangent turns by twice the angle of the straight line to the
    // target, so at 30 degrees off the heading is 60 degrees from the final one. This heading is
    // level and ignores `bDirect` and `fHomingAngle`.
    if (std::abs(offCourse) > 10 && std::abs(offCourse) <= 90) {
        vDirection = -Yawed(arrival, -2 * offCourse);
    } else {
        vDirection = homing.bDirect ? toTarget : TurnedTowards(vDirection, toTarget, homing.fHomingAngle);
    }
    Vec3 velocity = vDirection * homing.fSpeed;
    CalculationEuler({}, vPos, velocity, homing.vTarget, homing.bRevision);
}

Vec3 KXPhysicsSGT::TurnedTowards(Vec3 vDirection, Vec3 toTarget, float limit) const {
    // The full, unsigned angle caps the turn, so it ends on the target's direction when that is
    // within the limit.
    const float turn = std::min(GetAngleVectorToVector(vDirection, toTarget, true), limit == 0 ? kUsualTurn : limit);
    Vec3 turned = Normalized(TurnAbout(glm::cross(vDirection, toTarget), turn) * vDirection);
    for (const int axis : {0, 1}) {
        // Going from 0.2 past a wanted 0.5 to 0.6 flips the comparison, and the component is set
        // to 0.5. This comes after normalising, so the result may not be exactly of unit length.
        const bool overshot = (toTarget[axis] > vDirection[axis]) != (toTarget[axis] > turned[axis]);
        if (overshot) turned[axis] = toTarget[axis];
    }
    return turned;
}

Vec3 KXPhysicsSGT::CalculationSpring(Vec3 vCenter, Vec3 vPoint, Vec3& vSpeed, float fSpringPower,
                                     float fSpringDamping) const {
    CalculationEuler(-(fSpringPower * (vPoint - vCenter)) - vSpeed * fSpringDamping, vPoint, vSpeed, Vec3(), false);
    return vPoint;
}

void KXPhysicsSGT::CalculationEuler(Vec3 vForce, Vec3& vPoint, Vec3& vSpeed, Vec3 vTarget, bool bRevision) const {
    const Vec3 before = vPoint;
    // Speed changes before position, so the point moves at the new speed. The force acts as on a
    // mass of 1.
    vSpeed += vForce * Time::kFixedStep;
    vPoint += vSpeed * Time::kFixedStep;
    if (!bRevision || vTarget == Vec3(0)) return;
    // Compares the directions from the target before and after the step. One unit short to half a
    // unit beyond gives -1, so the point snaps to the target; staying on the same side gives 1.
    // The limit just above 0 also catches landing exactly on it.
    const bool passed = glm::dot(Normalized(before - vTarget), Normalized(vPoint - vTarget)) < 3.1391647e-7f;
    if (passed) vPoint = vTarget;
}

float KXPhysicsSGT::GetAngleToPosition(Vec3 vPosition1, Vec3 vPosition2, bool bPlan) const {
    if (bPlan) vPosition1.y = vPosition2.y = 0;
    const float angle = DegreesBetween(vPosition1, vPosition2);
    // Forward to right gives 90, and right to forward gives -90.
    return glm::cross(vPosition1, vPosition2).y < 0 ? -angle : angle;
}

float KXPhysicsSGT::GetAngleVectorToVector(Vec3 vPosition1, Vec3 vPosition2, bool bFullAngle) const {
    const float angle = DegreesBetween(vPosition1, vPosition2);
    return !bFullAngle && glm::cross(vPosition1, vPosition2).z < 0 ? -angle : angle;
}

}  // namespace ql
