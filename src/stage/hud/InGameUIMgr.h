#pragma once

#include <string>
#include <vector>

#include "framework/KXEvent.h"
#include "platform/scene/Component.h"

namespace ql {

class Boss_SkillSelect;
class Bouns_SkillSelect;
class Label;
class Pause;
class SkillInfoController;
class SkillSelect;
class Sprite;
class UIJoyStickController;
class UserInfoManager;

/// The heads-up display: the run's bars and counters, the damage numbers, and the screens that open over the fight.
/// The joystick is the fight's input gate: whatever opens hides it, and the game pauses only while it shows.
class InGameUIMgr : public Component {
public:
    /// Empty outside a run.
    static Ref<InGameUIMgr> Instance() { return instance_; }

    void Describe(Members& members) override;

    void OnClick_Pause();
    void SetJoyStickEvent(EventHandler pTouchMove, EventHandler pTouchEnd);
    bool IsJoystickShown() const;
    void ShowJoystick(bool shown);

    /// A hidden label with a `FollowTarget` and an `ObjectControl`, whose `Active_Object` shows it.
    Ref<Label> GetDamageUILabel();

    void SetMoney(int gold);
    void ResetMoney() { SetMoney(0); }
    void SetExp(float fExpRatio, int iLv);
    void SetAnger(float fAngerRatio);
    void ToggleBoss(bool bBoss, const std::string& szBossName);
    void SetBossHP(float fHpRatio);

    void AddSkillCount();
    /// Opens a pending level-up choice; false when there is none.
    bool Set_SelectSkill();
    /// What follows a pick: the next one, else the stage's own choice, else the fight.
    void SkillSelect();
    /// Opens the bonus or boss choice that this stage earns; false when it earns none.
    bool Show_StageChoice();
    void Show_BounsSelect();
    void Show_BossSelect();

    /// The chapter's last monster has fallen, so nothing can lose the run any more.
    void WinRun();
    bool IsRunDecided() const { return won_ || resultShown_; }
    /// A run ends once: later calls do nothing.
    void Show_IngameEndResult(bool chapterClear);

    /// The originals of the monsters' and the heroine's `HPSlider`.
    Ref<Object> go_HpSlider;
    Ref<Object> go_HpSlider_PC;
    Ref<Pause> m_Pause;
    Ref<SkillInfoController> m_pSkillInfoController;
    Ref<Label> label_chapterstage;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnBackground(bool inBackground) override;

    bool IsScreenOpen() const;
    Routine CountMoney();

    static inline Ref<InGameUIMgr> instance_;

    Ref<Object> m_goExp;
    Ref<Object> m_goBossHP;
    Ref<Label> m_labelBossName;
    Ref<UIJoyStickController> m_cUIJoyStickController;
    Ref<ql::SkillSelect> m_SkillSelect;
    Ref<Bouns_SkillSelect> m_Bouns_SkillSelect;
    Ref<Boss_SkillSelect> m_Boss_SkillSelect;
    Ref<Sprite> m_spriteExp;
    Ref<Sprite> m_spriteBossHP;
    Ref<Sprite> m_spriteAnger;
    Ref<Label> m_labelLv;
    Ref<Label> m_labelMoney;
    Ref<Object> m_goSafeArea;
    int m_iAccmInGameMoney = 0;
    Ref<UserInfoManager> m_UserInfoManager;
    std::vector<Ref<Label>> m_listDamage;
    bool won_ = false;
    bool resultShown_ = false;
};

}  // namespace ql
