#pragma once

#include "data/records/Enums.h"
#include "platform/animation/Keyframes.h"
#include "platform/scene/Component.h"

namespace ql {

/// What a pick-up is worth, and how it scatters.
struct Drop {
    eGoods _goods = eGoods::a01_Money_GO;
    eEquipType _equipType = eEquipType::s02_Gold;
    /// The heroine.
    Ref<Object> goTarget;
    Vec3 vDirection;
    float fSpeed = 0;
    float fDropY = 3;
    /// Its place in the burst; each starts a little after the one before.
    int iCount = 0;
    int iGold = 0;
};

/// A coin, item or scroll: it bounces away from where it fell, waits, then flies to the heroine and joins her loot.
class HommingTarget : public Component {
public:
    static constexpr float kRestHeight = 0.4f;

    void Describe(Members& members) override;

    void Set_DropEffect(const Drop& drop);
    /// Starts the scatter.
    void RealDropEffect() { m_bStartDropEffect = true; }
    /// Rises for a moment, then flies to the heroine.
    void StartEffect();
    void StartEffect(float delay);
    /// Credits the loot, and goes.
    void Collect();

    /// Destroyed along with an item or scroll.
    Ref<Object> itemTarget;

private:
    void OnFixedStep() override;
    void Scatter();
    void Home();

    float m_fUpTime = 0.5f;
    float m_fDropY = 3;
    float m_fDropTime = 0.5f;
    float m_fAccmDropTime = 0.5f;
    bool m_bStartEffect = false;
    bool m_bStartDropEffect = false;
    Ref<Object> m_goTarget;
    Vec3 m_vDirection;
    float m_fSpeed = 0;
    Curve m_aniCurve;
    int m_iGold = 0;
    eGoods GoodsType = eGoods::Max;
    eEquipType itemid = eEquipType::s01_Energy;
};

}  // namespace ql
