#pragma once

#include <vector>

#include "lobby/top/SO_MoneyEffect.h"
#include "platform/scene/Component.h"

namespace ql {

class MoneyEffect;

/// One fly-in: launches the icons below it in batches, and says when the last has arrived.
class MoneyController : public Component {
public:
    /// `actionEndPointEffect` runs at each icon's arrival. `actionEndEffect` runs after the last, in every frame until
    /// it destroys the effect.
    void StartEffect(const SO_MoneyEffect& _settinfinfo, Vec3 _startposition, Ref<Object> _target,
                     Action actionEndEffect, Action actionEndPointEffect);
    void Set_SettingInfo(const SO_MoneyEffect& _settinfinfo);
    /// Sets the first batch off.
    void Click();
    float GetSpeedRatio(float fTime) const;

private:
    void OnUpdate() override;

    void LaunchBatch();

    SO_MoneyEffect settings_;
    Vec3 m_vStartPos;
    Ref<Object> m_goTarget;
    Action m_actionEndEffect, m_actionEndPointEffect;
    std::vector<Ref<MoneyEffect>> m_arrEffect;
    /// Those launched so far.
    std::vector<Ref<MoneyEffect>> list_MoneyEffect;
    /// Launching, and all launched.
    bool m_bStart = false;
    bool m_bMakeEnd = false;
    /// The time to the next launch, and its first icon.
    float m_fAccumTime = 0;
    int m_iIndex = 0;
};

}  // namespace ql
