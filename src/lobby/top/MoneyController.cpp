/*
 * Runs one fly-in of icons. `StartEffect` stores the settings and callbacks, then `Click` readies
 * the icons and launches the first batch. `OnUpdate` launches the others at intervals and runs the
 * end action once the launched icons have stopped. In flight, the icons ask `GetSpeedRatio` for
 * their speed.
 */
#include "lobby/top/MoneyController.h"

#include <algorithm>

#include "lobby/top/MoneyEffect.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(MoneyController);

void MoneyController::StartEffect(const SO_MoneyEffect& _settinfinfo, Vec3 _startposition, Ref<Object> _target,
                                  Action actionEndEffect, Action actionEndPointEffect) {
    list_MoneyEffect.clear();
    Set_SettingInfo(_settinfinfo);
    m_vStartPos = _startposition;
    m_goTarget = _target;
    m_actionEndEffect = std::move(actionEndEffect);
    m_actionEndPointEffect = std::move(actionEndPointEffect);
    Click();
}

void MoneyController::Set_SettingInfo(const SO_MoneyEffect& _settinfinfo) {
    settings_ = _settinfinfo;
    Owner().SetEuler(settings_.v3_Rotate);
    Owner().SetLocalScale(settings_.v3_Scale);
}

void MoneyController::Click() {
    if (m_arrEffect.empty()) m_arrEffect = Owner().GetAllInChildren<MoneyEffect>(Search::IncludeInactive);
    for (const Ref<MoneyEffect> icon : m_arrEffect) {
        if (settings_.m_bCopyValue) {
            icon->Reset(this, m_goTarget, m_actionEndPointEffect, settings_, m_vStartPos);
        } else {
            icon->Reset(this, m_goTarget, m_actionEndPointEffect, settings_.m_IconName);
        }
    }
    m_iIndex = 0;
    m_bStart = true;
    LaunchBatch();
}

float MoneyController::GetSpeedRatio(float fTime) const {
    // With a curve time of 2, one second reads the curve at 0.5, and from two seconds on its end
    // value holds.
    return settings_.m_animCurve.At(Clamp01(fTime / settings_.m_fCurveTime));
}

void MoneyController::OnUpdate() {
    if (m_bStart && (m_fAccumTime -= Time::Delta()) <= 0) LaunchBatch();
    const auto hasLanded = [](Ref<MoneyEffect> icon) { return icon->Get_Start(); };
    // With no icons to launch, the test holds for the empty list, so the end action still runs.
    if (m_bMakeEnd && std::ranges::all_of(list_MoneyEffect, hasLanded)) m_actionEndEffect();
}

void MoneyController::LaunchBatch() {
    m_fAccumTime = settings_.m_fCrateGapTime;
    const int end = std::min(m_iIndex + settings_.m_iOneCrateCount, settings_.m_iCrateCount);
    // With 5 icons, 2 at a time, the batches end at 2, 4 and 5. `at` throws if the object has
    // fewer icons than the settings ask for.
    for (; m_iIndex < end; ++m_iIndex) list_MoneyEffect.emplace_back(m_arrEffect.at(m_iIndex))->EffectStart();
    m_bMakeEnd = m_iIndex >= settings_.m_iCrateCount;
    m_bStart = !m_bMakeEnd;
}

}  // namespace ql
