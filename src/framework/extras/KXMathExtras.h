#pragma once

#include <algorithm>
#include <cmath>

#include "data/records/Truncate.h"
#include "framework/KXMath.h"

/// Rounding, ratios and signs. `iOmit` is the number of decimals to keep.
namespace ql::KXMath {

inline float PowerOfTen(int exponent) {
    return std::pow(10.f, std::max(exponent, 0));
}
/// An exact half goes to the even neighbour.
inline float Round(float fValue, int iOmit) {
    return std::nearbyint(fValue * PowerOfTen(iOmit)) / PowerOfTen(iOmit);
}
inline float Floor(float fValue, int iOmit) {
    return std::floor(fValue * PowerOfTen(iOmit)) / PowerOfTen(iOmit);
}
/// 0 for a denominator of 0.
inline float Divide(float fNumerator, float fDenominator) {
    return fDenominator == 0 ? 0 : fNumerator / fDenominator;
}
inline int Modulus(int iNum, int iDiv) {
    return iDiv == 0 ? iNum : iDiv == -1 ? 0 : iNum % iDiv;
}

/// The two forms for floats give a fraction, and the one for ints hundredths.
inline float Percent(float fMax, float fCurrent, int iOmit, bool bRound) {
    return (bRound ? Round : Floor)(Divide(fCurrent, fMax), iOmit);
}
inline float Percent(float fMin, float fMax, float fCurrent, int iOmit, bool bRound) {
    const float range = glm::clamp(fMax - fMin, 0.f, fMax);
    return Percent(range, glm::clamp(fCurrent - fMin, 0.f, range), iOmit, bRound);
}
inline int Percent(int iMax, int iCurrent, int iOmit, bool bRound) {
    return TruncatedProduct(Percent(static_cast<float>(iMax), static_cast<float>(iCurrent), iOmit, bRound), 100);
}

/// Neither clamps the ratio; the first goes from the smaller bound to the larger.
inline float Lerp(float fMin, float fMax, float fRatio) {
    return std::min(fMin, fMax) + std::abs(fMax - fMin) * fRatio;
}
inline Vec3 Lerp(Vec3 vMin, Vec3 vMax, float fRatio) {
    return vMin + (vMax - vMin) * fRatio;
}
/// From [-1, 1] to [0, 1].
inline float GetRangeToConvert(float fValue) {
    return Clamp01(fValue * 0.5f + 0.5f);
}
inline bool IsInToRange(float fMin, float fMax, float fValue) {
    return fMin <= fValue && fValue < fMax;
}

inline void Swap(float& fValue1, float& fValue2) {
    std::swap(fValue1, fValue2);
}
inline Vec3 Vector3ToMul(Vec3 v3Arg1, Vec3 v3Arg2) {
    return v3Arg1 * v3Arg2;
}
inline Vec3 GetReflect(Vec3 vFrom, Vec3 vTo, Vec3 vNormal) {
    return Normalized(glm::reflect(GetDirection(vFrom, vTo, false), vNormal));
}
/// 0 counts as positive.
inline float Sign(float fVal) {
    return fVal < 0 ? -1 : 1;
}
inline Vec3 Sign(Vec3 vVal) {
    return {Sign(vVal.x), Sign(vVal.y), Sign(vVal.z)};
}
inline bool IsNan(float f) {
    return std::isnan(f);
}
inline bool IsNan(Quat q) {
    return glm::any(glm::isnan(q));
}

}  // namespace ql::KXMath
