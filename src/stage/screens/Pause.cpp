/*
 * Stops the fight by setting the time scale to 0 and shows what the run has gathered so far. Set
 * fills in the skills at once, while a routine adds the loot and freezes time last, so that the
 * screen can open first. Leaving goes through a popup and drops the saved run; closing sets time
 * going again and withdraws that popup.
 */
#include "stage/screens/Pause.h"

#include "data/RunSave.h"
#include "data/UserInfoManager.h"
#include "framework/KXUtil.h"
#include "framework/OptionManager.h"
#include "framework/Single.h"
#include "framework/screens/BackKeyManager.h"
#include "framework/screens/Clones.h"
#include "framework/screens/FadeInOut.h"
#include "framework/screens/PopupManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/storage/Settings.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/eScene.h"
#include "stage/MainToIngame.h"
#include "stage/choices/IngameSkillCard.h"
#include "stage/hud/InGameUIMgr.h"

namespace ql {
namespace {

constexpr double kFrameMilliseconds = 17;
constexpr double kOpeningMilliseconds = 200;

void Freeze() {
    Time::SetScale(0);
    // A cover that is still lifting would stay over the screen.
    FadeInOut::Instance()->Owner().SetActive(false);
}

// The option is a reference to the live one, so the change holds at once and is saved as 0 or 1.
void Flip(bool& option, const char* setting) {
    option = !option;
    Settings::SetInt(setting, option);
}

}  // namespace

QL_COMPONENT(Pause);

void Pause::Describe(Members& members) {
    MakeItemCardUIBase::Describe(members);
    QL_FIELDS(m_grid, m_grid_getitem, go_skillcard, sprite_sound, sprite_sound2, m_labelCamera);
    QL_HANDLERS(OnClick_Sound, OnClick_CameraShake, OnClick_Lobby, OnClick_Close);
}

void Pause::Set() {
    BackKeyManager::Instance()->Add_BackKeyAction(Bind(this, &Pause::OnClick_Close));
    Owner().SetActive(true);
    // Closing hides the screen and doesn't destroy it, so the last opening's cards are still
    // there.
    DestroyCards(*m_grid);
    for (const auto& [id, skill] : UserInfoManager::Instance()->Get_MySkills()) {
        const Ref<IngameSkillCard> card = KXUtil::Get_Clone<IngameSkillCard>(*go_skillcard, m_grid->Owner());
        RemoveDragRouter(card->Owner());
        card->Set(skill);
    }
    m_grid->LayOut();
    Set_SoundUI();
    ShowShake();
    DestroyCards(*m_grid_getitem);
    StartRoutine(ListLootThenFreeze());
}

// A routine and not a task: it must end with the screen, or the fight would freeze after a quick close.
Routine Pause::ListLootThenFreeze() {
    co_await RealTime(kFrameMilliseconds);
    MakeItemCard();
    // Time must still run here, for the screen's opening to play.
    co_await RealTime(kOpeningMilliseconds);
    Freeze();
}

void Pause::Set_SoundUI() {
    for (const Ref<Sprite> icon : {sprite_sound, sprite_sound2}) {
        icon->SetName(OptionManager::Instance()->m_BGM ? "icon_media_18" : "icon_media_20");
    }
}

void Pause::ShowShake() {
    m_labelCamera->SetText(OptionManager::Instance()->m_CameraShake ? "Camera  Shake : On" : "Camera  Shake : Off");
}

void Pause::OnClick_Sound() {
    Flip(OptionManager::Instance()->m_BGM, OptionManager::kMusicSetting);
    Set_SoundUI();
    MainToIngame::Instance()->Refresh_Music();
}

void Pause::OnClick_CameraShake() {
    Flip(OptionManager::Instance()->m_CameraShake, OptionManager::kShakeSetting);
    ShowShake();
}

// A run that is won or lost is reported whatever she does, so it can no longer be left.
void Pause::OnClick_Lobby() {
    if (Single::InGameUI()->IsRunDecided()) return;
    StartRoutine(AskToLeave());
}

Routine Pause::AskToLeave() {
    // Time runs for about a frame so that the popup can come up, then stops again.
    Time::SetScale(1);
    ShowPopup(Localize("WarningOutMsg"), Bind(this, &Pause::Leave));
    co_await RealTime(kFrameMilliseconds);
    Freeze();
}

void Pause::Leave() {
    // Asked again: time ran for a moment after the first check, and the run may have been decided
    // in it.
    if (Single::InGameUI()->IsRunDecided()) return;
    // A Freeze still pending in AskToLeave or ListLootThenFreeze would otherwise set the scale to
    // 0 on the way out.
    StopAllRoutines();
    KXUtil::Save_InGameData(KXUtil::kNoRun);
    LoadScene(eScene::Outgame);
}

void Pause::OnClick_Close() {
    BackKeyManager::Instance()->Del_BackKeyAction(Bind(this, &Pause::OnClick_Close));
    Owner().SetActive(false);
    Single::InGameUI()->ShowJoystick(true);
    Time::SetScale(1);
    Withdraw_LeaveQuestion();
}

void Pause::Withdraw_LeaveQuestion() {
    // The popup is found by the callback AskToLeave gave it, so the two have to match.
    PopupManager::Withdraw(Bind(this, &Pause::Leave));
}

}  // namespace ql
