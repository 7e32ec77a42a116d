#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ql {

class MoneyController;
struct SO_MoneyEffect;

/// One coin or gem of a fly-in, which homes on its counter's icon.
class MoneyEffect : public Component {
public:
    void Describe(Members& members) override;

    /// Makes it ready for a launch, with its own flight settings.
    void Reset(Ref<MoneyController> cMoneyController, Ref<Object> goTarget, Action actionEndPointEffect,
               const std::string& _iconname);
    /// The same with the controller's.
    void Reset(Ref<MoneyController> cMoneyController, Ref<Object> goTarget, Action actionEndPointEffect,
               const SO_MoneyEffect& settings, Vec3 vStartPos);

    void EffectStart();
    void EffectStop() { m_bStart = false; }
    /// True once it no longer flies.
    bool Get_Start() const { return !m_bStart; }

private:
    void OnUpdate() override;

    float DistanceToTarget() const;
    void Fly();
    void Arrive();

    Ref<MoneyController> m_cMoneyController;
    Ref<Object> m_goTarget;
    Action m_actionEndPointEffect;
    Vec3 m_vStartPos;
    Vec3 m_vDirection;
    bool m_bRandomDirection = false;
    bool m_bSpread = false;
    float m_fSpeed = 0;
    float m_fRandomSpeed = 1;
    float m_fHomming = 0;
    float m_fAlphaLen = 2;
    /// Seconds in flight.
    float m_fAccumTime = 0;
    bool m_bStart = false;
};

}  // namespace ql
