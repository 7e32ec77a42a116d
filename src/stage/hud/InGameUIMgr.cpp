/*
 * Runs the display over the fight and decides when the player has control. Pending level-ups are a
 * count in `UserInfoManager`; `SkillSelect` works through it one choice at a time, then tries the
 * stage's own choice, and only then shows the joystick. The openers hide the joystick before they
 * set up their screen, and `ShowJoystick` refuses to bring it back while a screen is active or
 * once the result has come.
 */
#include "stage/hud/InGameUIMgr.h"

#include "data/UserInfoManager.h"
#include "data/records/Truncate.h"
#include "framework/KXUtil.h"
#include "framework/Single.h"
#include "framework/screens/BackKeyManager.h"
#include "framework/screens/ScreenAspect.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/eScene.h"
#include "stage/MainToIngame.h"
#include "stage/StageRules.h"
#include "stage/choices/Boss_SkillSelect.h"
#include "stage/choices/Bouns_SkillSelect.h"
#include "stage/choices/SkillInfoController.h"
#include "stage/choices/SkillSelect.h"
#include "stage/hud/UIJoyStickController.h"
#include "stage/screens/InGameEndResult.h"
#include "stage/screens/Pause.h"
#include "stage/screens/ReincarnationPopup.h"

namespace ql {
namespace {

/// The widths of the bars' art when full.
constexpr int kBarWidth = 601;
constexpr int kAngerBarWidth = 1169;
constexpr int kLastLevel = 11;
/// The bars have a margin above them, so they need give way to only this much of a notch.
constexpr float kNotchShare = 0.4f;

void ShowFill(Sprite& fill, float share, int fullWidth) {
    fill.Owner().SetActive(true);
    // The clamp comes first, so a ratio below 0 or above 1 can't give a negative width or one
    // beyond the full bar.
    fill.SetWidth(TruncatedProduct(Clamp01(share), fullWidth));
}

}  // namespace

QL_COMPONENT(InGameUIMgr);

void InGameUIMgr::Describe(Members& members) {
    QL_FIELDS(m_goExp, m_goBossHP, m_labelBossName, m_cUIJoyStickController, go_HpSlider, go_HpSlider_PC);
    QL_FIELDS(m_SkillSelect, m_Pause, m_Bouns_SkillSelect, m_Boss_SkillSelect, m_pSkillInfoController);
    QL_FIELDS(m_spriteExp, m_spriteBossHP, m_spriteAnger, m_labelLv, m_labelMoney, label_chapterstage, m_goSafeArea);
    QL_HANDLERS(OnClick_Pause);
}

void InGameUIMgr::OnCreated() {
    instance_ = this;
    // Must be set before the other methods run, since the gold counter, the joystick handlers and
    // the choices all read it.
    m_UserInfoManager = UserInfoManager::Instance();
    if (m_UserInfoManager->IsPlaying) {
        m_spriteExp->Owner().SetActive(false);
        m_spriteAnger->Owner().SetActive(false);
        m_labelLv->SetText("LV.1");
    }
    if (Scenes::Current() != EnumName(eScene::Outgame)) {
        BackKeyManager::Instance()->Add_BackKeyAction(Bind(this, &InGameUIMgr::OnClick_Pause));
    }
    // An unsafe height of 100 moves the area down by 40. The shift is relative, so running it
    // twice would move it twice.
    m_goSafeArea->SetLocalPosition(m_goSafeArea->LocalPosition() - kUp * (UnsafeHeight() * kNotchShare));
}

void InGameUIMgr::OnStart() {
    StartRoutine(CountMoney());
}

void InGameUIMgr::OnBackground(bool inBackground) {
    // `OnClick_Pause` does nothing while the joystick is hidden, so leaving the app during a
    // choice doesn't lay the pause screen over it.
    if (inBackground) OnClick_Pause();
}

void InGameUIMgr::OnClick_Pause() {
    if (!IsJoystickShown()) return;
    // A hidden stick doesn't hear the finger lift, and she would run on by herself after the pause.
    m_cUIJoyStickController->LetGo();
    ShowJoystick(false);
    m_Pause->Set();
}

void InGameUIMgr::SetJoyStickEvent(EventHandler pTouchMove, EventHandler pTouchEnd) {
    if (!m_UserInfoManager->IsPlaying) return;
    m_cUIJoyStickController->SetJoyStickEvent(std::move(pTouchMove), std::move(pTouchEnd));
}

bool InGameUIMgr::IsJoystickShown() const {
    return m_cUIJoyStickController->Owner().IsActiveSelf();
}

// The fight runs on while the pause screen opens, so a choice can come up under it.
void InGameUIMgr::ShowJoystick(bool shown) {
    // A screen that closes has to deactivate its object before asking for the joystick, or the
    // request is lost.
    m_cUIJoyStickController->Owner().SetActive(shown && !IsScreenOpen());
}

bool InGameUIMgr::IsScreenOpen() const {
    const std::array<Ref<Component>, 4> screens{m_SkillSelect, m_Bouns_SkillSelect, m_Boss_SkillSelect, m_Pause};
    // `resultShown_` is never reset here, so after the result the joystick stays hidden.
    return resultShown_ || std::ranges::any_of(screens, [](Ref<Component> it) { return it->Owner().IsActiveSelf(); });
}

Ref<Label> InGameUIMgr::GetDamageUILabel() {
    const auto newLabel = [this] { return KXUtil::Get_Clone<Label>("UI/Prefab/Label_DamageText", Owner()); };
    for (Ref<Label>& label : m_listDamage) {
        // A pooled label that no longer exists leaves an empty entry, which is refilled in place.
        if (!label) label = newLabel();
        // Being hidden is what marks a label as free. The caller must show it before asking for
        // another, or it gets the same one again.
        if (!label->Owner().IsActiveSelf()) return label;
    }
    return m_listDamage.emplace_back(newLabel());
}

void InGameUIMgr::SetMoney(int gold) {
    m_iAccmInGameMoney = gold;
    m_labelMoney->SetText(std::to_string(gold));
}

Routine InGameUIMgr::CountMoney() {
    for (;;) {
        // Adds one gold a frame, so 30 gold takes 30 frames. It only counts up: when the run's
        // gold is lower than the figure shown, the figure stays until `SetMoney`.
        if (m_iAccmInGameMoney < m_UserInfoManager->Get_GetItemInfo_Gold()) SetMoney(m_iAccmInGameMoney + 1);
        co_await NextFrame();
    }
}

void InGameUIMgr::SetExp(float fExpRatio, int iLv) {
    ShowFill(*m_spriteExp, fExpRatio, kBarWidth);
    m_labelLv->SetText(iLv == kLastLevel ? "MAX LV" : fmt::format("LV.{}", iLv));
}

void InGameUIMgr::SetAnger(float fAngerRatio) {
    ShowFill(*m_spriteAnger, fAngerRatio, kAngerBarWidth);
}

void InGameUIMgr::ToggleBoss(bool bBoss, const std::string& szBossName) {
    m_goExp->SetActive(!bBoss);
    m_goBossHP->SetActive(bBoss);
    m_labelBossName->SetText(szBossName);
    // Each toggle refills the bar, so the next boss doesn't start with the last one's remainder.
    SetBossHP(1);
}

void InGameUIMgr::SetBossHP(float fHpRatio) {
    ShowFill(*m_spriteBossHP, fHpRatio, kBarWidth);
}

void InGameUIMgr::AddSkillCount() {
    ++m_UserInfoManager->InGameSkillCount;
}

bool InGameUIMgr::Set_SelectSkill() {
    if (m_UserInfoManager->InGameSkillCount <= 0) return false;
    // Count down before opening: with an empty pool `SkillSelect::Set` calls straight back into
    // `SkillSelect`, which would never end if the count stayed the same.
    --m_UserInfoManager->InGameSkillCount;
    ShowJoystick(false);
    m_SkillSelect->Set();
    return true;
}

void InGameUIMgr::SkillSelect() {
    // The order matters. With two picks pending and a boss choice due, the first pick opens the
    // second, and the second opens the boss choice.
    if (!Set_SelectSkill() && !Show_StageChoice()) ShowJoystick(true);
}

bool InGameUIMgr::Show_StageChoice() {
    const StageChoice choice = ChoiceAfterStage(SelectedChapter(), m_UserInfoManager->CurStage);
    if (choice == StageChoice::Bonus) Show_BounsSelect();
    if (choice == StageChoice::Boss) Show_BossSelect();
    return choice != StageChoice::None;
}

void InGameUIMgr::Show_BounsSelect() {
    ShowJoystick(false);
    m_Bouns_SkillSelect->Set();
}

void InGameUIMgr::Show_BossSelect() {
    ShowJoystick(false);
    m_Boss_SkillSelect->Set();
}

void InGameUIMgr::WinRun() {
    // From here `IsRunDecided` is true, though the result screen opens only with
    // `Show_IngameEndResult`.
    won_ = true;
    ReincarnationPopup::Withdraw();
    m_Pause->Withdraw_LeaveQuestion();
}

void InGameUIMgr::Show_IngameEndResult(bool chapterClear) {
    // The flag is set before anything else, so if closing the pause screen asks for the joystick,
    // `ShowJoystick` already refuses.
    if (std::exchange(resultShown_, true)) return;
    // The result comes on a timer that a pause doesn't stop, and needs the game's time to run.
    if (m_Pause->Owner().IsActiveSelf()) m_Pause->OnClick_Close();
    m_cUIJoyStickController->LetGo();
    ShowJoystick(false);
    MainToIngame::Instance()->Refresh_Music();
    KXUtil::Get_Clone<InGameEndResult>("UI/InGamePrefab/InGameEndResult", Owner())->Set(chapterClear);
}

}  // namespace ql
