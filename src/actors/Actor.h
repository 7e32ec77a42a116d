#pragma once

#include "actors/CipherStat.h"
#include "data/records/Enums.h"
#include "platform/scene/Component.h"

namespace ql {

class HPSlider;
class Label;
class ModelView;
class MonsterActor;
struct EquipData;

/// The height at which actors stand.
inline constexpr float kStandingHeight = 0.25f;

/// One blow.
struct Hit {
    int iDamege = 0;
    bool bCritical = false;
    /// The share of HP left afterwards; the victim fills it in.
    float fRatio = 0;
    /// The attacker, if a monster.
    Ref<MonsterActor> pMob;
    /// Goes before the floating number.
    std::string szInfo;
    /// Whether the victim flashes, and the camera shakes.
    bool bEffect = true;
    bool bCameraMove = true;
    eMonsterType eDamageType = eMonsterType::None;
};

/// What every body in a fight shares: the bar and texts over its head, the hit flash, and its stats.
class Actor : public Component {
public:
    /// A damage of this much or more is shown as a headshot.
    static constexpr int kHeadshotDamage = 500'000'000;
    static constexpr float kTextSize = 32;

    void Describe(Members& members) override;

    /// Moves by `vPos`, and returns the flat normal of the wall that was in the way, if the actor tells.
    virtual Vec3 SetPosition(Vec3 /*vPos*/, bool /*bRotate*/, bool /*bCollsion*/) { return {}; }
    Vec3 GetPosition(bool bLocal = false) const { return bLocal ? Owner().LocalPosition() : Owner().Position(); }
    /// Shows the hit; overrides work the damage out first.
    virtual void SetDamege(Hit hit);
    /// Floats a text over the actor.
    void SetInfo(const std::string& szInfo, Color cColor, float fTime, float fontSize = kTextSize);

    /// Hangs a clone of `goSlider` at `vParentPos`, and scatters the anchors of floating texts round `vPos`.
    void SetHUD(Vec2 vParentPos, Vec2 vPos, const Object& goSlider);
    void Set_Boss();
    void SetColorPow(float fColorPow) { SetMaterialFloat("_ColorPow", fColorPow); }
    void SetShadow();

    void Set_HP(int value) { HP.Set(value); }
    int Get_HP() const { return HP.Get(); }
    void Set_MaxHP(int value) { MaxHP.Set(value); }
    int Get_MaxHP() const { return MaxHP.Get(); }
    void Set_Attack(int value) { Attack.Set(value); }
    int Get_Attack() const { return Attack.Get(); }
    /// The bases from which skills raise HP and attack.
    void Set_SkillUpMaxHP(int value) { SkillUpMaxHP.Set(value); }
    int Get_SkillUpMaxHP() const { return SkillUpMaxHP.Get(); }
    void Set_SkillUpMaxAttack(int value) { SkillUpMaxAttack.Set(value); }
    int Get_SkillUpMaxAttack() const { return SkillUpMaxAttack.Get(); }
    void Set_CriticalProbability(float value) { CriticalProbability.Set(value); }
    float Get_CriticalProbability() const { return CriticalProbability.Get(); }
    void Set_CriticalValue(float value) { CriticalValue.Set(value); }
    float Get_CriticalValue() const { return CriticalValue.Get(); }
    void Set_MaxExp(int value) { MaxExp.Set(value); }
    int Get_MaxExp() const { return MaxExp.Get(); }
    void Set_Exp(int value) { Exp.Set(value); }
    int Get_Exp() const { return Exp.Get(); }
    /// Shots until the weapon's special attack.
    void Set_EpicSkillCount(int value) { EpicSkillCount.Set(value); }
    void Set_EpicSkillCount(const EquipData* weapon);
    int Get_EpicSkillCount() const { return EpicSkillCount.Get(); }
    /// Hits until the armour's burst.
    void Set_EpicAmorSkillCount(int value) { EpicAmorSkillCount.Set(value); }
    int Get_EpicAmorSkillCount() const { return EpicAmorSkillCount.Get(); }

    Ref<ModelView> m_render;
    std::vector<Ref<ModelView>> m_arrRender;
    /// Anger mode, and its time left.
    bool m_bLoopDamegeEffect = false;
    float m_fLoopDamegeTime = 0;
    float m_fAnger = 0;
    Ref<HPSlider> m_HPSlider;
    bool m_bIce = false;
    int LV = 0;

protected:
    static constexpr float kAngerTime = 10;

    void OnDestroyed() override;
    /// One step of the hit flash and of anger mode.
    void DamegeEffect();
    void SetMaterialFloat(std::string_view name, float value);
    void Translate(Vec3 move) { Owner().SetPosition(GetPosition() + move); }
    /// Does nothing for no direction.
    void Face(Vec3 direction);
    /// Moves by the part of `move` that lies along a wall, unless that is blocked too.
    void SlideAlong(Vec3 move, Vec3 normal);
    /// The green or red number, and the sparkle, of a change in HP that isn't a hit.
    void ShowHpChange(int amount);

    float m_fDamegeEffectMaxTime = 0.15f;
    Ref<Object> m_goAngerEffect;
    bool m_bStopAnger = false;

private:
    void CountAngerDown();
    int NextTextLine();

    bool m_bDamegeEffect = false;
    float m_fDamegeEffectTime = 0;
    Ref<Object> tf_parent_hp;
    std::vector<Ref<Object>> list_parent_dmgtext;
    Ref<Label> damagetext;
    double lastTextTime_ = -1;
    int textLine_ = 0;

    CipherStat<int> HP, MaxHP, Attack, SkillUpMaxHP, SkillUpMaxAttack;
    CipherStat<float> CriticalProbability, CriticalValue;
    CipherStat<int> MaxExp, Exp, EpicSkillCount, EpicAmorSkillCount;
};

}  // namespace ql
