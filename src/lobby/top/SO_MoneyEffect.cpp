/*
 * Names the settings of a money fly-in to `Members`; a new field has to be added to these lists to
 * be described.
 */
#include "lobby/top/SO_MoneyEffect.h"

#include "platform/scene/Members.h"

namespace ql {

void SO_MoneyEffect::Describe(Members& members) {
    QL_FIELDS(v3_Position, v3_Rotate, v3_Scale, m_iCrateCount, m_fCrateGapTime, m_fRotateTime, m_vDirection);
    QL_FIELDS(m_bRandomDirection, m_fSpeed, m_fHomming, m_bCopyValue, m_fAlphaLen, m_bRandomStartPoint, m_vRandomArea);
    QL_FIELDS(m_animCurve, m_fCurveTime, m_iOneCrateCount, m_bSpread, m_IconName);
}

}  // namespace ql
