/*
 * Gives the debug panel its named options and carries them out on live state: the settings, the
 * lobby page, the heroine in the scene and the fields of UserInfoManager. Choosing a chapter or a
 * stage sets a field and loads nothing, so it shows when that field is next read. Options that
 * need the lobby page or a heroine do nothing where there is none.
 */
#include "server/DebugOptions.h"

#include "actors/heroine/PCActor.h"
#include "data/UserInfoManager.h"
#include "framework/screens/PopupManager.h"
#include "lobby/chapters/Lobby_Stage.h"
#include "platform/scene/App.h"
#include "platform/scene/Scenes.h"
#include "platform/services/GamesService.h"
#include "platform/services/Services.h"
#include "platform/storage/Settings.h"

namespace ql {

std::vector<DebugOption> DebugOptions::List() {
    return {{"CacheDel", &CacheDel},
            {"Show_NewYearBtn", &Show_NewYearBtn},
            {"GamesServiceLogout", &GamesServiceLogout},
            {"Set_Chapter2", &Set_Chapter2},
            {"Map10", &Map10},
            {"Map20", &Map20},
            {"Map30", &Map30},
            {"Map40", &Map40},
            {"Map50", &Map50},
            {"PlusMap1", &PlusMap1},
            {"ResetMap", &ResetMap},
            {"Chapter1", &Chapter1},
            {"Chapter2", &Chapter2},
            {"Chapter3", &Chapter3},
            {"Chapter4", &Chapter4},
            {"Chapter5", &Chapter5},
            {"HP_Heal", &HP_Heal},
            {"Attack_500", &Attack_500}};
}

void DebugOptions::CacheDel() {
    Settings::RemoveAll();
    ShowPopup("저장된 설정을 모두 삭제했습니다.\n\n앱을 재시작해주세요.");
}

void DebugOptions::Show_NewYearBtn() {
    if (const Ref<Lobby_Stage> page = Lobby_Stage::Instance()) page->go_btnNewYear->SetActive(true);
}

void DebugOptions::GamesServiceLogout() {
    ShowPopup("게임 서비스에서 로그아웃할까요?\n\n앱이 종료됩니다.", [] {
        Services::Current().games.SignOut();
        App::Quit();
    });
}

void DebugOptions::PlusMap1() {
    // Counts on from the last choice: Map10 and then two presses give 12.
    ++UserInfoManager::Instance()->m_CheatMap;
}

void DebugOptions::HP_Heal() {
    const Ref<PCActor> heroine = Scenes::FindFirst<PCActor>();
    if (!heroine) return;
    // The maximum goes up first, and the health is then filled to what Get_MaxHP returns for it.
    heroine->Set_MaxHP(9'999'999);
    heroine->SetHp(heroine->Get_MaxHP(), false, nullptr, true);
}

void DebugOptions::Attack_500() {
    // Works from the current attack and not from a base value, so 100 becomes 600.
    if (const Ref<PCActor> heroine = Scenes::FindFirst<PCActor>()) heroine->Set_Attack(heroine->Get_Attack() + 500);
}

void DebugOptions::SelectChapter(int chapter) {
    UserInfoManager::Instance()->ChapterStageInfo.SelectChapter = chapter;
}

void DebugOptions::StartAt(int stage) {
    UserInfoManager::Instance()->m_CheatMap = stage;
}

}  // namespace ql
