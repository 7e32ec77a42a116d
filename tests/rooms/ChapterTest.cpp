/*
 * Plays chapters 1 to 5 stage by stage, one test instance per chapter, and checks that a stage can
 * be won and left and that it gives a new arrival a fair start. Visit carries one run forward, so
 * the tests take the stages in ascending order. Reachability is asked of PathFinder, while the way
 * out is walked by the Bot and the chasers are watched frame by frame in the running game. Health
 * is refilled on each visit, which the damage checks rely on.
 */
#include "rooms/RoomsTest.h"
#include "workbench/bot/Bot.h"

namespace ql {
namespace {

using enum eMonster;

/// By chapter, in the order met.
const std::map<int, std::vector<int>> kBosses{{1, {5, 10, 17, 20, 21}},
                                              {2, {30, 33, 37, 38, 45}},
                                              {3, {39, 40, 41, 42, 43, 44, 46, 47, 48, 49}},
                                              {4, {55, 61, 63, 66, 67}},
                                              {5, {69, 71, 74, 76, 77}}};

// The chaser test uses this list twice: to choose which monsters stay switched on and which must
// reach the heroine. A kind added here has to find its way in every ordinary stage that holds it.
bool IsChaser(const MonsterActor& monster) {
    return monster.IsKind(
        {Spider, SkeletonWarrior, ZombieCommoner, ZombieMurderer2, Cobra, FootMan, HoresMan, SkeletonGrunt});
}

/// Runs once for each chapter.
class ChapterTest : public RoomsTest, public testing::WithParamInterface<int> {
protected:
    /// Whether she can walk to where the monster is in view and in the clear, with no door or teleporter to help.
    static bool CanBeShot(const MonsterActor& monster) {
        constexpr float kInView = 10;
        // Only the place she stands on is flattened to the floor for the distance; the shot itself
        // is tested against the monster's full position.
        const Vec3 target = monster.GetPosition();
        const auto isGood = [target](Vec2 place) {
            return glm::distance(place, OnFloor(target)) < kInView && HasClearShot(place, target);
        };
        // The search starts from where the heroine stands now, so this must be asked before she is
        // moved.
        return PathFinder().NextStop(OnFloor(Heroine().GetPosition()), isGood, {}).has_value();
    }

    /// The bot answers the choices and walks to the portal.
    bool LeavesOnFoot() {
        // The reference turns empty when the old map goes. The loop therefore runs until the old
        // map is gone and a new one stands, or until 30 * 60 = 1800 frames have passed.
        const Ref<MapInfo> here = MapInfo::Instance();
        Bot bot(driver);
        for (int frame = 0; frame < 30 * 60 && (here || !MapInfo::Instance()); ++frame) bot.Step();
        bot.Rest();
        driver.Frame();
        return !here && MapInfo::Instance();
    }

    /// The chasers that don't come up to the heroine within a minute of her waiting at that place.
    std::vector<Ref<MonsterActor>> Stragglers(std::vector<Ref<MonsterActor>> chasers, Vec3 place) {
        StandAt(place);
        const auto hasCome = [](Ref<MonsterActor> chaser) {
            const Vec3 heroine = Heroine().GetPosition();
            // Nearness alone is not enough: a chaser just across a wall may be within 2 units and
            // still has not found its way.
            return glm::distance(chaser->GetPosition(), heroine) < 2 &&
                   HasClearShot(OnFloor(heroine), chaser->GetPosition());
        };
        // The shifts are measured from the same place, so they never add up: +0.3 at frame 599,
        // -0.3 at frame 1199, +0.3 again at 1799.
        for (int frame = 0; frame < 60 * 60 && !chasers.empty(); ++frame) {
            // Like any player, she shifts her feet now and then.
            if (frame % 600 == 599) StandAt(place + kRight * (frame % 1200 == 599 ? 0.3f : -0.3f));
            driver.Frame();
            // A chaser counts as soon as it has arrived once, even if it is pushed away later. The
            // list is the function's own copy, so the caller keeps all its chasers for the next
            // place.
            std::erase_if(chasers, hasCome);
        }
        return chasers;
    }
};

TEST_P(ChapterTest, EveryStageHoldsMonstersThatCanBeShotAndThenAWayOut) {
    std::vector<int> bosses;
    for (const Stage& stage : AllStages(GetParam())) {
        SCOPED_TRACE(stage.Name());
        Visit(stage);
        // Stage 0 must be empty and each later one must not be. A mismatch ends the test, as there
        // would be nothing to judge.
        ASSERT_EQ(Room().list_monster.empty(), stage.number == 0);
        for (const auto& [id, monster] : Room().list_monster) {
            EXPECT_TRUE(CanBeShot(*monster)) << monster->Owner().name;
            // Only the entry with id 0 is taken as the stage's boss; a monster of boss type under
            // another id is not collected.
            if (id == 0 && monster->m_MonsterData.Type == eMonsterType::Boss) {
                bosses.push_back(static_cast<int>(monster->m_eMonster));
            }
        }
        // The last stage has no next map to walk to, so its monsters are checked but not slain.
        if (stage.number == LastStageOf(stage.chapter)) break;
        // Set after the checks and before the fight, so that neither the monsters nor traps on the
        // way to the portal can end the run.
        Heroine().Iinvincibility = true;
        SlayMonsters(driver);
        ASSERT_TRUE(LeavesOnFoot());
    }
    // The order is free but the count is not: a boss met twice fails as surely as one left out.
    EXPECT_THAT(bosses, testing::UnorderedElementsAreArray(kBosses.at(GetParam())));
}

TEST_P(ChapterTest, SheHasTimeToLookRoundOnArrival) {
    for (const Stage& stage : AllStages(GetParam())) {
        Visit(stage);
        EXPECT_FALSE(IsHurtWithin(1.5)) << stage.Name();
    }
}

TEST_P(ChapterTest, NoTrapReachesWhereSheArrives) {
    for (const Stage& stage : AllStages(GetParam())) {
        Visit(stage);
        // With the monsters inactive, a loss of health has to come from the room itself.
        HideMonsters();
        EXPECT_FALSE(IsHurtWithin(kSlowestTrap)) << stage.Name();
    }
}

TEST_P(ChapterTest, ChasersFindTheirWayRoundWallsAndWater) {
    for (const Stage& stage : OrdinaryStages(GetParam())) {
        SCOPED_TRACE(stage.Name());
        Visit(stage);
        // She waits up to a minute at each of three places and must outlive the chasers that reach
        // her.
        Heroine().Iinvincibility = true;
        std::vector<Ref<MonsterActor>> chasers;
        for (const auto& [id, monster] : Room().list_monster) {
            monster->Owner().SetActive(IsChaser(*monster));
            if (IsChaser(*monster)) chasers.push_back(monster);
        }
        // She waits where she arrived, then in the far left corner, then in the near right one.
        const RoomLayout layout = stage.Layout();
        const std::vector<RoomLayout::Cell> floor = layout.CellsMarked('.');
        // The chasers are not put back between places, so each walk starts from wherever the last
        // one ended.
        for (const auto& cell : {layout.CellsMarked(RoomLayout::kStart).at(0), floor.at(0), floor.back()}) {
            for (const Ref<MonsterActor> chaser : Stragglers(chasers, layout.CenterOf(cell))) {
                const RoomLayout::Cell stuckAt = layout.CellAt(chaser->GetPosition());
                ADD_FAILURE() << fmt::format("{} is at {},{} and not with her at {},{}", chaser->Owner().name,
                                             stuckAt.x, stuckAt.y, cell.x, cell.y);
            }
        }
    }
}

// The upper end of Range is left out, so this gives 1 to 5. A further chapter also needs its row
// in kBosses, because at() throws for a missing one.
INSTANTIATE_TEST_SUITE_P(Chapters, ChapterTest, testing::Range(1, 6), testing::PrintToStringParamName());

}  // namespace
}  // namespace ql
