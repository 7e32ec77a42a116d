#pragma once

#include "actors/heroine/PCActor.h"
#include "data/RunSave.h"
#include "data/tables/Table_Skill.h"
#include "platform/core/Assets.h"
#include "platform/scene/Scenes.h"
#include "stage/MonsterInfo.h"
#include "stage/choices/IngameSkillCard.h"
#include "stage/hud/InGameUIMgr.h"
#include "support/GameTest.h"
#include "workbench/Runs.h"

namespace ql {

/// The whole game, with short roads to what a run is made of.
class RunTest : public GameTest {
protected:
    RunTest() { UsePlainRooms(); }
    /// With the game's own rooms.
    explicit RunTest(AccountKind account) : GameTest(account) {}

    /// Until the next restart, every stage is a bare room with seven skeletons at its far end.
    static void UsePlainRooms() {
        std::string chapter = "scene: {use: Map/Kit/Room}\nlayouts:\n  Plain:\n    grid: |\n      .aaaaaaa.\n";
        for (int row = 1; row < 16; ++row) chapter += row == 12 ? "      ....P....\n" : "      .........\n";
        chapter += "stages:\n  0: {layout: Plain}\n";
        for (int stage = 1; stage <= 50; ++stage) {
            chapter += fmt::format("  {}: {{layout: Plain, monsters: {{a: Skeleton}}}}\n", stage);
        }
        for (int i = 1; i <= MyValue::MaxChapter; ++i) Assets::Provide(fmt::format("rooms/chapter{}.yaml", i), chapter);
    }

    /// Does nothing, but spares the start room its choice.
    static constexpr eSkill kIdleSkill = eSkill::a025_ExtraLife;

    static MonsterInfo& Room() { return *MonsterInfo::Instance(); }
    static PCActor& Heroine() { return *Room().pPCActor; }
    static InGameUIMgr& Hud() { return *InGameUIMgr::Instance(); }
    static int Sent(const std::string& function) { return Local().courier.TimesSent(function); }

    /// The skills on the cards that are up, from left to right.
    static std::vector<eSkill> Offer() {
        std::vector<eSkill> skills;
        for (const Ref<IngameSkillCard> card : Scenes::FindAll<IngameSkillCard>()) {
            skills.push_back(card->Get_SkillData()->SkillID);
        }
        return skills;
    }

    /// Taps a button as soon as it can be reached.
    void TapWhenThere(const std::string& button) {
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap(button); })) << button;
        driver.Tap(button);
    }
    /// Takes the right-hand card.
    void Pick() { TapWhenThere("IngameSkillCard"); }
    bool ComesToTell(const std::string& key, double seconds = 5) {
        return driver.WaitUntil([&] { return Tells(key); }, seconds);
    }
    /// Clears the room with that many level-up picks to make, whatever its monsters are worth.
    void ClearRoom(int picks = 0) {
        Heroine().LV = 11;
        User().InGameSkillCount = picks;
        SlayMonsters(driver);
    }
};

}  // namespace ql
