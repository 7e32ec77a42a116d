/*
 * Does the geometry of moving things: turning, counting steps, testing points and rays against
 * simple shapes, sweeping spheres against named layers, and aiming a throw. The four collision
 * checks pass through SweepVertically or SweepAlongGround to the common Sweep. For a throw,
 * FindSpeed gets the angle from FindAngle and its velocity from FindSpeedWithAngle, and
 * GetPosToZeroHeight tells where a throw comes down. Both FindSpeed and GetPosToZeroHeight scale
 * gravity by the mass, so they agree only when given the same mass and gravity.
 */
#include "data/records/Truncate.h"
#include "framework/KXMath.h"
#include "framework/KXPhysicsSGT.h"

namespace ql {
namespace {

constexpr float kLift = 0.1f;

/// The hit's point is `clearance` off the surface, and the sweep is at least that long.
std::optional<RayHit> Sweep(Vec3 start, Vec3 end, float radius, float clearance, const char* layer) {
    std::optional<RayHit> hit = Physics::SweepSphere(
        start, radius, end - start, std::max(glm::distance(start, end), clearance), Layers::Bit(Layers::Named(layer)));
    if (hit) hit->point += hit->normal * (clearance + 0.00001f);
    return hit;
}

// Lengthens the path by half the offset at both ends, whichever way it runs: from height 5 to 3
// with an offset of 1, the sweep goes from 5.5 to 2.5. The offset also serves as the sphere's
// radius and as the clearance.
std::optional<RayHit> SweepVertically(Vec3 from, Vec3 to, float offset, const char* layer) {
    const Vec3 apart = kUp * (to.y < from.y ? -offset : offset) / 2.f;
    return Sweep(from - apart, to + apart, offset, offset, layer);
}

// Starts half a unit behind `from` and ends a tenth of the offset beyond `to`, with both ends
// raised by kLift. Here the radius is separate from the offset, which is the clearance.
std::optional<RayHit> SweepAlongGround(Vec3 from, Vec3 to, float offset, float radius, const char* layer) {
    const Vec3 direction = Normalized(to - from);
    const Vec3 lift = kUp * kLift;
    return Sweep(from - direction * 0.5f + lift, to + direction * (0.1f * offset) + lift, radius, offset, layer);
}

}  // namespace

void KXPhysicsSGT::CalculationEuler(Vec3 vForce, Vec3& vPoint, Vec3& vSpeed, float fMass, bool /*bSimul*/) const {
    CalculationEuler(vForce * fMass, vPoint, vSpeed, Vec3(), false);
}

Vec3 KXPhysicsSGT::AxisActorRotation(Vec3 vPos, Vec3 vDirection, Vec3 vTarget, float fHomingAngle) const {
    const Vec3 turned = TurnedTowards(WithY(vDirection, 0), KXMath::GetDirection(vPos, vTarget, true), fHomingAngle);
    // Levels a result that points down, so the returned y is never below 0.
    return WithY(turned, std::max(turned.y, 0.f));
}

float KXPhysicsSGT::GetAxisAngle(Vec3 vMainPos, Vec3 vMainDirection, Vec3 vTargetPos) const {
    return GetAngleToPosition(vMainDirection, vTargetPos - vMainPos, false);
}

float KXPhysicsSGT::GetRadianToPositon(Vec3 vPosition1, Vec3 vPosition2) const {
    return GetAngleToPosition(vPosition1, vPosition2, false) * kDegToRad;
}

// Counts whole fixed steps: 10 units at speed 4 with a step of 0.25 s make 10. A nonzero direction
// scales the speed by its horizontal length, so (0.6, 0.8, 0) turns a speed of 5 into 3. One that
// points straight up leaves a speed of 0, for which the answer is 0 and not a division by zero.
int KXPhysicsSGT::GetTicToMove(Vec3 vPos, Vec3 vDest, float fSpeed, Vec3 vDirection) {
    if (vDirection != Vec3(0)) fSpeed *= glm::length(WithY(vDirection, 0));
    return fSpeed == 0 ? 0 : Truncate(GetLenVetor(vPos, vDest, true) / (Time::kFixedStep * fSpeed));
}

float KXPhysicsSGT::GetLenVetor(Vec3 v1, Vec3 v2, bool bYZero) {
    return KXMath::VectorLen(v1, v2, bYZero);
}

bool KXPhysicsSGT::IsInBoundToPoint(const Bounds& bounds, Vec3 vPoint) {
    // Clamping moves a point only if it lies outside, so a point on the border counts as inside.
    return glm::clamp(vPoint, bounds.min, bounds.max) == vPoint;
}

Vec3 KXPhysicsSGT::IncludePointInRect(Vec4 vRect, Vec3 vPos) {
    // The rectangle holds its lower corner in x and y and its upper one in z and w. The point's
    // own z passes through.
    return {glm::clamp(vPos.x, vRect.x, vRect.z), glm::clamp(vPos.y, vRect.y, vRect.w), vPos.z};
}

bool KXPhysicsSGT::LineCrossPlane(Vec3 vSLIne, Vec3 vELIne, Vec3 vNormal, Vec3 vPoint) {
    // The products have opposite signs when the ends lie on opposite sides. An end exactly on the
    // plane gives 0, which isn't a crossing. Only signs matter, so the normal needn't have unit
    // length.
    return glm::dot(vSLIne - vPoint, vNormal) * glm::dot(vELIne - vPoint, vNormal) < 0;
}

// Cuts the ray by the box's pair of planes on each axis, and keeps the latest entry and the
// earliest exit. From the origin along x, a box spanning 2 to 4 in x and -1 to 1 in y and z is
// entered at 2 and left at 4, so it is hit if fDistance is above 2.
bool KXPhysicsSGT::CollisionToBox(const Bounds& pAreaBound, Vec3 vOrigin, Vec3 vDirection, float fDistance) {
    const Vec3 direction = Normalized(vDirection);
    float enters = -INFINITY, leaves = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = pAreaBound.min[axis] - vOrigin[axis], high = pAreaBound.max[axis] - vOrigin[axis];
        // A ray parallel to these planes never crosses them, and dividing would be by zero. It
        // misses if it starts outside them; otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return false;
            continue;
        }
        enters = std::max(enters, std::min(low / direction[axis], high / direction[axis]));
        leaves = std::min(leaves, std::max(low / direction[axis], high / direction[axis]));
    }
    // A negative `leaves` means that the whole box is behind the origin.
    return enters <= leaves && leaves >= 0 && std::abs(enters) < fDistance;
}

bool KXPhysicsSGT::RayCollisionToSphere(Vec3 v1, Vec3 v2, float fRadius) {
    return glm::dot(v1, Normalized(v2)) <= fRadius;
}

std::optional<RayHit> KXPhysicsSGT::CheckGroundCollision(Vec3 vPos0, Vec3 vPos1, float fOffset) {
    return SweepVertically(vPos0, vPos1, fOffset, "GoundCollider");
}

std::optional<RayHit> KXPhysicsSGT::CameraCheckGroundCollision(Vec3 vPos0, Vec3 vPos1, float fOffset) {
    return SweepVertically(vPos0, vPos1, fOffset, "CameraCollider");
}

std::optional<RayHit> KXPhysicsSGT::CheckMonsterCollision(Vec3 vPos0, Vec3 vPos1, float fOffset) {
    return SweepAlongGround(vPos0, vPos1, fOffset, 0.1f, "MonsterCollider");
}

std::optional<RayHit> KXPhysicsSGT::CheckDamageCollision(Vec3 vPos0, Vec3 vPos1, float fOffset) {
    return SweepAlongGround(vPos0, vPos1, fOffset, 1.1f, "DamageCollider");
}

// Solves (d² + h²)c⁴ + (2hk - d²)c² + k² = 0 for the cosine c of the launch angle, with d the
// ground distance and h the rise. Of the two throws that reach the target, the larger root picks
// the flatter. With d 5, h 0, speed 10 and gravity 10, k is 1.25 and c about 0.966, or 15 degrees.
// fGravity is a positive size. A target out of reach makes the discriminant negative, and so gives
// nothing.
std::optional<float> KXPhysicsSGT::FindAngle(Vec3 vSource, Vec3 vTarget, float fVelocity, float fGravity) {
    const float d = GetLenVetor(vSource, vTarget, true);
    const float h = vTarget.y - vSource.y;
    const float k = d * d * fGravity / (2 * fVelocity * fVelocity);
    const float a = 2 * h * k - d * d;
    const float discriminant = a * a - 4 * (d * d + h * h) * k * k;
    const float cosine = std::sqrt((std::sqrt(discriminant) - a) / (2 * (d * d + h * h)));
    // A root of a negative number is not a number, and fails this test too.
    if (!(fVelocity > 0 && cosine <= 1)) return std::nullopt;
    // A target straight above or below gives a cosine of 0, by which the callers would then
    // divide.
    return std::max(cosine, 1e-15f);
}

Vec3 KXPhysicsSGT::FindSpeedWithAngle(Vec3 vSource, Vec3 vTarget, float fVelocity, float fCosine) {
    // The root is the angle's tangent: a cosine of 0.8 gives 0.75, so 4 units along the ground
    // rise by 3. It is never negative, so this aims level or upwards, and FindSpeed sets the sign.
    const float rise = GetLenVetor(vSource, vTarget, true) * std::sqrt(1 / (fCosine * fCosine) - 1);
    return Normalized(WithY(vTarget - vSource, rise)) * fVelocity;
}

std::optional<LaunchSolution> KXPhysicsSGT::FindSpeed(Vec3 vSource, Vec3 vTarget, float fVelocity, Vec3 vGravity,
                                                      float fMass) {
    const float gravity = std::abs(vGravity.y * fMass);
    const std::optional<float> cosine = FindAngle(vSource, vTarget, fVelocity, gravity);
    if (!cosine) return std::nullopt;
    // The cosine times the speed is the horizontal speed, which stays constant in flight. The time
    // decides the sign below: with gravity 10 and 1 s the throw falls 5 by itself, so a target 8
    // lower needs a downward launch.
    const float seconds = GetTimeToMove(vSource, vTarget, *cosine * fVelocity);
    Vec3 velocity = FindSpeedWithAngle(vSource, vTarget, fVelocity, *cosine);
    // A cosine doesn't tell up from down, and a target may lie lower than the throw would fall by itself.
    velocity.y = std::copysign(velocity.y, vTarget.y - vSource.y + gravity * seconds * seconds / 2);
    return LaunchSolution{velocity, seconds};
}

Vec3 KXPhysicsSGT::GetPosToZeroHeight(Vec3 vPos, Vec3 vSpeed, Vec3 vGravity, float fMass) {
    const float fall = vGravity.y * fMass;
    // With a negative fall this is the later of the two times at height 0. From height 0 with an
    // upward speed of 10 and a fall of -10, it gives 2 s and not the 0 of the launch. The fall
    // must not be 0, as it is the divisor.
    const float seconds = (-std::sqrt(vSpeed.y * vSpeed.y - 2 * fall * vPos.y) - vSpeed.y) / fall;
    return WithY(vPos + vSpeed * seconds, 0);
}

// Start and target are both at height 0, where GetPosToZeroHeight looks for the landing, so the
// log should show about 3, 4. Nothing compares the values.
void KXPhysicsSGT::test_FindSpeed() const {
    const std::optional<LaunchSolution> launch = FindSpeed({}, {3, 0, 4}, 10, Gravity, 1);
    if (!launch) return Log::Error("invalid computation");
    const Vec3 landing = GetPosToZeroHeight({}, launch->velocity, Gravity, 1);
    Log::Info("lands at {}, {} after {} s", landing.x, landing.z, launch->seconds);
}

}  // namespace ql
