#pragma once

#include <algorithm>

#include "actors/monster/MonsterActor.h"
#include "actors/weapons/WeaponActor.h"
#include "stage/RunTest.h"

namespace ql {

/// One monster in a bare room, against a heroine who stands still, holds her fire and can take any blow.
class FightTest : public RunTest {
protected:
    FightTest() : RunTest(AccountKind::Lobby) {}

    /// Puts a template of "Monster/" that many cells ahead of her.
    void Meet(const std::string& name, int cells = 5, int chapter = 1) {
        constexpr int kHerRow = 9;
        std::string room = "scene: {use: Map/Kit/Room}\nlayouts:\n  Bare:\n    grid: |\n";
        for (int row = 0; row < 12; ++row) {
            room += fmt::format("      ....{}....\n", row == kHerRow ? 'P' : row == kHerRow - cells ? 'a' : '.');
        }
        room += fmt::format("stages:\n  1: {{layout: Bare, monsters: {{a: {}}}}}\n", name);
        Assets::Provide(fmt::format("rooms/chapter{}.yaml", chapter), room);
        MeetIn({.chapter = chapter, .stage = 1});
    }

    /// The first monster of a stage.
    void MeetIn(const RunStart& stage) {
        StartRun(driver, stage);
        monster = Room().Owner().GetInChildren<MonsterActor>();
        Heroine().Set_MaxHP(kEndlessHp);
        Heroine().Set_HP(kEndlessHp);
        Heroine().m_bTatget = false;
        Room().iSelectIndex = MonsterInfo::kNoTarget;
    }

    /// Runs a frame, and returns the monster's shots that appeared in it.
    std::vector<Ref<WeaponActor>> NewShots() {
        const auto before = Scenes::FindAll<WeaponActor>();
        driver.Frame();
        auto shots = Scenes::FindAll<WeaponActor>();
        std::erase_if(shots, [&](Ref<WeaponActor> shot) {
            return shot->GetMobActor() != monster || std::ranges::count(before, shot);
        });
        return shots;
    }

    bool ComesTo(eAction state, double seconds = 30) {
        return driver.WaitUntil([&] { return monster->State() == state; }, seconds);
    }

    /// What she has lost since this was last asked.
    static int TakeWounds() {
        const int lost = kEndlessHp - Heroine().Get_HP();
        Heroine().Set_HP(kEndlessHp);
        return lost;
    }

    Ref<MonsterActor> monster;

private:
    static constexpr int kEndlessHp = 10'000'000;
};

}  // namespace ql
