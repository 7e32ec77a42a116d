#pragma once

#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "rooms/Stages.h"
#include "stage/MainToIngame.h"
#include "stage/MapInfo.h"
#include "stage/MonsterInfo.h"
#include "stage/pickups/ObjectPoolMgr.h"
#include "support/GameTest.h"
#include "workbench/Runs.h"

namespace ql {

/// The whole game, in its own rooms.
class RoomsTest : public GameTest {
protected:
    /// Seconds in which every trap has made its round.
    static constexpr double kSlowestTrap = 14;
    static MonsterInfo& Room() { return *MonsterInfo::Instance(); }
    static PCActor& Heroine() { return *Room().pPCActor; }

    /// Brings the heroine into a stage, whole and holding her fire. Within a run it can only go forwards.
    void Visit(const Stage& stage) {
        if (!MainToIngame::Instance() || SelectedChapter() != stage.chapter) {
            StartRun(driver, {.chapter = stage.chapter, .stage = stage.number, .skills = {eSkill::a025_ExtraLife}});
        }
        while (MainToIngame::Instance()->curMap < stage.number) {
            // As the portal does.
            MainToIngame::Instance()->Go_NextMap();
            ObjectPoolMgr::Instance()->AllOffWeaponObject();
            ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(MapInfo::Instance()); })) << stage.Name();
            driver.Frame();
        }
        Heroine().m_bTatget = false;
        Room().iSelectIndex = MonsterInfo::kNoTarget;
        Heroine().Set_HP(Heroine().Get_MaxHP());
    }

    /// Takes the monsters out of the way without clearing the room.
    static void HideMonsters() {
        for (const auto& [id, monster] : Room().list_monster) monster->Owner().SetActive(false);
    }
    static void StandAt(Vec3 place) { Heroine().Owner().SetPosition(WithY(place, kStandingHeight)); }
    bool IsHurtWithin(double seconds) {
        return driver.WaitUntil([] { return Heroine().Get_HP() < Heroine().Get_MaxHP(); }, seconds);
    }
};

}  // namespace ql
