/*
 * Puts the game into a chosen state of a run by calling its own managers, without the play that
 * would lead there. StartRun goes through the lobby, prepares the account and waits for the room;
 * the blows and the portal then need that room to exist. Whatever takes game time goes through
 * Await, which runs frames until a condition holds and throws if it doesn't within WaitUntil's 30
 * seconds.
 */
#include "workbench/Runs.h"

#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "data/RunSave.h"
#include "data/UserInfoManager.h"
#include "data/tables/Table_Skill.h"
#include "framework/screens/PopupManager.h"
#include "lobby/Lobby.h"
#include "local/LocalServices.h"
#include "server/ServerInfo.h"
#include "server/eScene.h"
#include "stage/MapInfo.h"
#include "stage/MonsterInfo.h"
#include "workbench/Driver.h"

namespace ql {
namespace {

constexpr int kDeadlyBlow = 400'000'000;

void Await(Driver& driver, const char* what, const std::function<bool()>& done) {
    if (!driver.WaitUntil(done)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

void OpenChapter(ChapterStageData& progress, int chapter) {
    // Never lowers the best chapter: opening 1 on an account that has reached 3 selects 1 and
    // keeps 3.
    progress.BestChapter = std::max(progress.BestChapter, chapter);
    progress.SelectChapter = chapter;
}

void Enter(const RunStart& start) {
    Lobby::Instance()->StartGame(true);
    UserInfoManager& user = *UserInfoManager::Instance();
    user.CurStage = start.stage;
    for (const eSkill skill : start.skills) user.Add_Skill(Table_Skill::Instance()->Row(skill));
    // A run without skills opens a choice. This one does nothing, and is never on offer.
    if (start.stage > 0 && start.skills.empty()) user.Add_Skill(Table_Skill::Instance()->Row(eSkill::a025_ExtraLife));
}

void AwaitRoom(Driver& driver) {
    Await(driver, "the room", [] { return static_cast<bool>(MapInfo::Instance()); });
    // Gives the new room a frame to run before anything acts on it.
    driver.Frame();
}

}  // namespace

void GoToLobby(Driver& driver) {
    if (!Lobby::Instance()) driver.SignIn();
    ServerInfo::Instance()->Agree = true;
    // No earlier run is to be offered for resuming.
    KXUtil::Save_InGameData(KXUtil::kNoRun);
    if (PopupManager::Instance()->Owner().IsActive()) PopupManager::Instance()->Close_Popup();
    // Asked again, because signing in may have led into the first run instead.
    if (!Lobby::Instance()) LoadScene(eScene::Outgame);
    Await(driver, "the lobby", [] { return static_cast<bool>(Lobby::Instance()); });
}

void StartRun(Driver& driver, const RunStart& start) {
    GoToLobby(driver);
    // Opened here in the game's copy and below in the back end's account, so that the two agree
    // when the run starts.
    OpenChapter(UserInfoManager::Instance()->ChapterStageInfo, start.chapter);
    LocalServices::Current().backEnd.EditAccount([&start](Account& account) {
        OpenChapter(account.progress, start.chapter);
        account.energy = MyValue::MaxEnergy;
    });
    // The callback holds its own copy of `start`, so it doesn't depend on the caller's.
    ServerInfo::Instance()->StartGame([start] { Enter(start); });
    AwaitRoom(driver);
}

void StrikeMonsters() {
    for (const auto& [id, monster] : MonsterList(MonsterInfo::Instance()->list_monster)) {
        // SlayMonsters comes here again and again, so those already dead are passed over.
        if (monster->m_MonsterData.HP > 0) monster->SetDamege({.iDamege = kDeadlyBlow});
    }
}

void StrikeHeroine() {
    RoomHeroine()->SetDamege({.iDamege = kDeadlyBlow});
}

void SlayMonsters(Driver& driver) {
    // The condition itself strikes, once at each check, so a blow that was stopped is followed by
    // another in the next frame.
    Await(driver, "the monsters to die", [] {
        StrikeMonsters();
        return RoomHeadcount() == 0;
    });
}

void FellHeroine(Driver& driver) {
    Await(driver, "the heroine to fall", [] {
        StrikeHeroine();
        return RoomHeroine()->IsDown();
    });
}

void EnterPortal(Driver& driver) {
    const MonsterInfo& room = *MonsterInfo::Instance();
    Object& heroine = room.pPCActor->Owner();
    heroine.SetPosition(WithY(room.goPortal->Position() - kForward, heroine.Position().y));
    // At 540 by 960 this is 270, 768; the finger then moves 60 pixels up to push the stick
    // forward.
    const Vec2 stick = Vec2(driver.Options().size) * Vec2(0.5f, 0.8f);
    driver.Press(stick);
    driver.MoveTo(stick - Vec2(0, 60));
    // The old room's MapInfo goes away when she is through. The stick is held until then, and let
    // go before the next room is awaited.
    Await(driver, "the portal", [] { return !MapInfo::Instance(); });
    driver.Release();
    AwaitRoom(driver);
}

}  // namespace ql
