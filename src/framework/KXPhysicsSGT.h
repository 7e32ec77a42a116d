#pragma once

#include "framework/ComponentSingleton.h"
#include "platform/physics/Physics.h"

namespace ql {

/// The layers that config.yaml names, for code that tests one by number.
namespace Layer {

inline constexpr int kDefault = 0;
/// Outer walls.
inline constexpr int kCollider = 9;
inline constexpr int kMonsterCollider = 10;
/// Inner walls and water.
inline constexpr int kInCollider = 11;
inline constexpr int kPcCollider = 13;

}  // namespace Layer

/// How one step of `GuidedMissile` is flown.
struct Homing {
    Vec3 vTarget;
    /// The most that it turns in a step, in degrees; 0 stands for 4.
    float fHomingAngle = 0;
    float fSpeed = 0;
    /// When given, the flight curls round to arrive against this direction.
    Vec3 vTargetDirection;
    bool bDirect = false;
    /// Stops on the target instead of passing it.
    bool bRevision = true;
};

/// How to throw something so that it lands on a target.
struct LaunchSolution {
    Vec3 velocity;
    float seconds = 0;
};

/// The game's questions about walls, and its steps of homing and springy motion.
class KXPhysicsSGT : public ComponentSingleton<KXPhysicsSGT> {
public:
    /// What blocks a move from `vPos0` to `vPos1`. The hit's point is `fOffset` clear of the wall.
    std::optional<RayHit> CheckPlayerCollision(Vec3 vPos0, Vec3 vPos1, float fOffset, bool bPassInCollider = false,
                                               HitFilter ignores = nullptr) const;
    /// The inner walls between two points.
    std::vector<RayHit> CheckRayAllInCollision(Vec3 vPos0, Vec3 vPos1) const;
    std::vector<RayHit> CheckRayCollision(Vec3 vPos0, Vec3 vPos1) const { return CheckRayAllInCollision(vPos0, vPos1); }
    /// Both kinds of wall; with `bInColliderPass` only the outer ones, and with both flags only the inner ones.
    std::vector<RayHit> CheckRayAllCollision(Vec3 vPos0, Vec3 vPos1, bool bInColliderPass = false,
                                             bool bColliderPass = false) const;

    void GuidedMissile(Vec3& vPos, Vec3& vDirection, Homing homing) const;
    /// Returns the point after one step of a damped spring.
    Vec3 CalculationSpring(Vec3 vCenter, Vec3 vPoint, Vec3& vSpeed, float fSpringPower, float fSpringDamping) const;
    void CalculationEuler(Vec3 vForce, Vec3& vPoint, Vec3& vSpeed, Vec3 vTarget, bool bRevision) const;

    /// Degrees from the first direction to the second, signed about the vertical; 90 when either is zero.
    float GetAngleToPosition(Vec3 vPosition1, Vec3 vPosition2, bool bPlan) const;
    /// Signed about z unless `bFullAngle`.
    float GetAngleVectorToVector(Vec3 vPosition1, Vec3 vPosition2, bool bFullAngle) const;

    /// `vDirection` turned by at most `limit` degrees towards `toTarget`.
    Vec3 TurnedTowards(Vec3 vDirection, Vec3 toTarget, float limit) const;

    Vec3 Gravity{0, -9.81f, 0};

    // Seldom needed (extras/PhysicsExtras.cpp)

    void CalculationEuler(Vec3 vForce, Vec3& vPoint, Vec3& vSpeed, float fMass, bool bSimul) const;
    Vec3 AxisActorRotation(Vec3 vPos, Vec3 vDirection, Vec3 vTarget, float fHomingAngle) const;
    float GetAxisAngle(Vec3 vMainPos, Vec3 vMainDirection, Vec3 vTargetPos) const;
    float GetAngleToPosition(Vec3 vPosition) const { return GetAngleToPosition(kForward, vPosition, false); }
    float GetRadianToPositon(Vec3 vPosition) const { return GetRadianToPositon(kForward, vPosition); }
    float GetRadianToPositon(Vec3 vPosition1, Vec3 vPosition2) const;
    /// Whole fixed steps, and seconds, to cover the flat distance.
    static int GetTicToMove(Vec3 vPos, Vec3 vDest, float fSpeed, Vec3 vDirection = {});
    static float GetTimeToMove(Vec3 vPos, Vec3 vDest, float fSpeed) { return GetLenVetor(vPos, vDest, true) / fSpeed; }
    static float GetLenVetor(Vec3 v1, Vec3 v2, bool bYZero);

    static bool IsInBoundToPoint(const Bounds& bounds, Vec3 vPoint);
    /// The rectangle is left, bottom, right and top.
    static Vec3 IncludePointInRect(Vec4 vRect, Vec3 vPos);
    static bool LineCrossPlane(Vec3 vSLIne, Vec3 vELIne, Vec3 vNormal, Vec3 vPoint);
    static bool CollisionToBox(const Bounds& pAreaBound, Vec3 vOrigin, Vec3 vDirection, float fDistance);
    static bool RayCollisionToSphere(Vec3 v1, Vec3 v2, float fRadius);
    static std::optional<RayHit> CheckGroundCollision(Vec3 vPos0, Vec3 vPos1, float fOffset);
    static std::optional<RayHit> CameraCheckGroundCollision(Vec3 vPos0, Vec3 vPos1, float fOffset);
    static std::optional<RayHit> CheckMonsterCollision(Vec3 vPos0, Vec3 vPos1, float fOffset);
    static std::optional<RayHit> CheckDamageCollision(Vec3 vPos0, Vec3 vPos1, float fOffset);

    /// The flatter of the two throws at that speed; nothing when the target is out of reach.
    static std::optional<LaunchSolution> FindSpeed(Vec3 vSource, Vec3 vTarget, float fVelocity, Vec3 vGravity,
                                                   float fMass);
    /// The cosine of that throw's angle.
    static std::optional<float> FindAngle(Vec3 vSource, Vec3 vTarget, float fVelocity, float fGravity);
    static Vec3 FindSpeedWithAngle(Vec3 vSource, Vec3 vTarget, float fVelocity, float fCosine);
    static Vec3 GetPosToZeroHeight(Vec3 vPos, Vec3 vSpeed, Vec3 vGravity, float fMass);
    void test_FindSpeed() const;
};

}  // namespace ql
