/*
 * Carries a run from stage to stage. Creation sets up what lasts for the whole run: heroine, HUD,
 * camera and weather. A routine then saves the stage, loads its map as an additional scene and
 * places the heroine once the map exists. Moving on unloads that map, raises the stage number and
 * starts the same routine again. The selected chapter and `curMap` together name the scene, and
 * `CallNextMap` marks the time between two stages.
 */
#include "stage/MainToIngame.h"

#include "actors/heroine/PCActor.h"
#include "data/RunSave.h"
#include "data/UserInfoManager.h"
#include "data/tables/Table_Player.h"
#include "framework/AesOperation.h"
#include "framework/KXUtil.h"
#include "framework/OptionManager.h"
#include "framework/screens/DontTouch.h"
#include "framework/screens/FadeInOut.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/Members.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"
#include "stage/MapInfo.h"
#include "stage/MonsterInfo.h"
#include "stage/StageRules.h"
#include "stage/hud/InGameUIMgr.h"
#include "stage/pickups/ObjectPoolMgr.h"
#include "stage/screens/TutorialUI.h"

namespace ql {
namespace {

constexpr float kHeroineScale = 2.3f;
constexpr float kCameraHeight = 5;
constexpr float kHalfViewWidth = 5.21812f;
constexpr int kRainChapter = 2;
constexpr int kSnowChapter = 4;
constexpr int kWelcomeCoins = 15;

}  // namespace

QL_COMPONENT(MainToIngame);

void MainToIngame::Describe(Members& members) {
    QL_FIELDS(tf_camera, _curMap, _Chapter, m_goFog, m_goRain, m_goSnow, ambience_, music_);
}

void MainToIngame::OnCreated() {
    instance_ = this;
    // A late answer can start the run while a page of the lobby has the blocker up.
    DontTouch::Instance()->Set(false);
    ChooseStage();
    // The HUD must exist before `OfferFirstSkills` and `SetMoney` below reach for its instance.
    Templates::Clone("UI/InGamePrefab/InGameUIMgr");
    PlaceHeroine();
    FitCamera();
    TableBase::Instance()->Owner().SetLocalPosition({});
    // A run that already holds skills, such as one taken up again, gets no first offer.
    if (UserInfoManager::Instance()->Get_MySkills().empty()) OfferFirstSkills();
    InGameUIMgr::Instance()->SetMoney(UserInfoManager::Instance()->Get_GetItemInfo_Gold());
    const Ref<ServerInfo> server = ServerInfo::Instance();
    if (server->m_Userinfo && !server->Agree) Templates::Clone("UI/InGamePrefab/TutorialUI");
    ShowWeather();
}

void MainToIngame::OnStart() {
    Refresh_Music();
    StartRoutine(StartStage());
}

// It follows where she is drawn, which lies between two fixed steps.
void MainToIngame::OnLateUpdate() {
    // Only z follows her; x stays at 0, so the view doesn't move sideways.
    tf_camera->SetLocalPosition({0, kCameraHeight, tf_pc->DrawPosition().z});
    FitCamera();
}

void MainToIngame::ChooseStage() {
    UserInfoManager& user = *UserInfoManager::Instance();
    // A cheat map above 0 beats the saved stage, and an override in `_curMap` beats both. With
    // cheat map 3 and saved stage 7 the run starts at 3; with `_curMap` at 0 as well, it starts at
    // 0.
    curMap = user.m_CheatMap > 0 ? user.m_CheatMap : user.CurStage;
    if (_curMap != kNoOverride) curMap = _curMap;
    if (_Chapter != kNoOverride) user.ChapterStageInfo.SelectChapter = _Chapter;
}

void MainToIngame::PlaceHeroine() {
    const Ref<Table_Player> heroines = Table_Player::Instance();
    const std::string name = heroines ? heroines->Selected().Prefap : "Mira";
    tf_pc = Templates::Clone("PC/Prefaps/" + name, {.scale = Vec3(kHeroineScale)});
    m_pc = tf_pc->Get<PCActor>();
    // Until her first room has placed her she stands in its middle, perhaps on a monster or a trap.
    m_pc->Iinvincibility = true;
}

void MainToIngame::FitCamera() {
    const Vec2 screen = Device::Current().screenSize;
    // Scales the size by the screen's shape to keep the visible width the same. A screen of 1080
    // by 1920 gives 1920 / 1080 * 5.21812, about 9.28.
    tf_camera->Get<Camera>()->size = screen.y / screen.x * kHalfViewWidth;
}

void MainToIngame::OfferFirstSkills() {
    InGameUIMgr& hud = *InGameUIMgr::Instance();
    // One choice for every heroine and a second for those whose `Skill` is `ePlayerSkill::Skill`.
    // Both are counted before the selection opens.
    hud.AddSkillCount();
    if (Table_Player::Instance()->Selected().Skill == ePlayerSkill::Skill) hud.AddSkillCount();
    hud.Set_SelectSkill();
}

void MainToIngame::ShowWeather() {
    // Fog belongs to the snow chapter at every graphics setting; rain, snow and ambience need high
    // graphics.
    m_goFog->SetActive(SelectedChapter() == kSnowChapter);
    if (!OptionManager::IsHighGraphics()) return;
    m_goRain->SetActive(SelectedChapter() == kRainChapter);
    m_goSnow->SetActive(SelectedChapter() == kSnowChapter);
    // Chapters count from 1 and the list from 0. An empty entry means no ambience, but the list
    // must have an entry for the chapter, or `at` throws.
    if (const Ref<Object> ambience = ambience_.at(SelectedChapter() - 1)) ambience->SetActive(true);
}

void MainToIngame::Refresh_Music() {
    const Ref<OptionManager> options = OptionManager::Instance();
    // Without an options object music counts as switched on. Once the run is decided it is
    // unwanted whatever the option says.
    const bool wanted = (!options || options->m_BGM) && !InGameUIMgr::Instance()->IsRunDecided();
    // Leaves music that is already playing alone, so calling this again doesn't restart the tune.
    if (wanted == music_->IsPlaying()) return;
    if (!wanted) return music_->Stop();
    music_->tune = fmt::format("Chapter{}", SelectedChapter());
    music_->Play();
}

int MainToIngame::GetExp() const {
    return StageExp(SelectedChapter(), curMap);
}

Routine MainToIngame::StartStage() {
    const int chapter = SelectedChapter();
    InGameUIMgr::Instance()->label_chapterstage->SetText(fmt::format("{}-{}", chapter, curMap));
    // Only the opening stage 0 of chapter 2 and later gives this gold. Chapter 3 draws an amount
    // between 36 and 75.
    if (curMap == 0 && chapter >= 2) {
        ObjectPoolMgr::Instance()->ShowerGold(tf_pc, kWelcomeCoins, KXUtil::RandomRange(chapter * 12, chapter * 25));
    }
    FadeInOut::Instance()->Set();
    // Comes before the map is loaded, so the save already names the stage being entered.
    SaveStageStart();
    if (TutorialUI::Instance() && curMap > 0) TutorialUI::Instance()->DestroyObj();
    Scenes::LoadAdditive(MapSceneName());

    while (!MapInfo::Instance()) co_await NextFrame();
    FadeInOut::Instance()->Start_Fade();
    tf_pc->SetLocalPosition(MapInfo::Instance()->Owner().LocalPosition());
    tf_pc->Snap();
    // On the run's first stage the flag is false, and the protection from `PlaceHeroine` ends
    // here. After `Go_NextMap` it is true: it is cleared, which allows the next move, and her
    // invincibility is left as it is.
    if (!std::exchange(CallNextMap, false)) m_pc->Iinvincibility = false;
    m_pc->Set_RoomEnter();
}

void MainToIngame::SaveStageStart() {
    if (!AesOperation::IsKeyBuiltIn()) KXUtil::Save_InGameData(curMap);
    // The flag works once: the first stage start after it was set empties the saved skill
    // selection, and later ones leave it alone.
    if (std::exchange(SelectSKillInit, false)) KXUtil::Save_SelectSkills({});
}

void MainToIngame::Go_NextMap() {
    // Further calls are ignored until `StartStage` has placed her in the new map, so one exit
    // can't skip a stage.
    if (std::exchange(CallNextMap, true)) return;
    // `StartStage` waits for a map instance. If the old one remained, the wait would end at once
    // and she would be placed by the old map.
    MapInfo::ClearInstance();
    MonsterInfo::ClearInstance();
    // Loot that hasn't caught up with her yet would be missing from the next stage's save.
    ObjectPoolMgr::Instance()->CollectAll();
    UserInfoManager& user = *UserInfoManager::Instance();
    // Clears are reported only in the furthest chapter, and before `curMap` is raised, so the
    // event names the stage just finished.
    if (SelectedChapter() == user.ChapterStageInfo.BestChapter) {
        ServerInfo::Send_CustomEvent(fmt::format("Clear{}-{}", SelectedChapter(), curMap));
    }
    // Must precede the increment below, because the name is built from `curMap`. Leaving stage 4
    // of chapter 2 unloads "Map_1_2_4", and `StartStage` then loads "Map_1_2_5".
    Scenes::Unload(MapSceneName());
    user.CurStage = ++curMap;
    StopAllRoutines();
    StartRoutine(StartStage());
}

std::string MainToIngame::MapSceneName() const {
    return fmt::format("Map_1_{}_{}", SelectedChapter(), curMap);
}

}  // namespace ql
