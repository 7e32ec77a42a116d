#pragma once

#include <string>

#include "platform/animation/Keyframes.h"
#include "platform/core/Math.h"

namespace ql {

class Members;

/// The settings of one money fly-in. Lengths and speeds are in world units, of which the screen is 2 high.
struct SO_MoneyEffect {
    void Describe(Members& members);

    Vec3 v3_Position;
    /// The effect object's angles and scale.
    Vec3 v3_Rotate;
    Vec3 v3_Scale{1};
    /// The icons in all, and the time between two launches.
    int m_iCrateCount = 5;
    float m_fCrateGapTime = 0.1f;
    float m_fRotateTime = 1;
    Vec3 m_vDirection;
    bool m_bRandomDirection = false;
    float m_fSpeed = 0;
    /// Degrees a step.
    float m_fHomming = 0;
    /// Off, the icons fly by their own settings.
    bool m_bCopyValue = true;
    /// The distance within which an icon fades.
    float m_fAlphaLen = 0;
    bool m_bRandomStartPoint = true;
    /// From x to y across, and from z to w upwards, in the effect's own space.
    Vec4 m_vRandomArea;
    /// The factor of the speed, over `m_fCurveTime` seconds of flight.
    Curve m_animCurve;
    float m_fCurveTime = 1;
    /// The icons of one launch.
    int m_iOneCrateCount = 1;
    /// For its first second each icon flies straight on, at its own share of the speed.
    bool m_bSpread = false;
    std::string m_IconName = "status_icon_coin";
};

}  // namespace ql
