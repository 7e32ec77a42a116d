/*
 * Tries out the traps, blocks, doors and teleporters of the rooms one at a time, in the real game.
 * VisitFirst finds a stage by the symbol in its layout, starts a run there and hides the monsters,
 * so that only fixtures act on the heroine. The tests then place her beside the fixture, or run
 * her over it with a simulated stick, and look at her position or health. Fixtures are looked up
 * by name in the loaded stage, so VisitFirst has to come first.
 */
#include "platform/scene/Scenes.h"
#include "rooms/RoomsTest.h"

namespace ql {
namespace {

class FixturesTest : public RoomsTest {
protected:
    /// Goes to the first stage with that symbol, which is left without monsters, and returns where the symbol is.
    Vec3 VisitFirst(char symbol) {
        for (const int chapter : kLongChapters) {
            for (const Stage& stage : OrdinaryStages(chapter)) {
                const RoomLayout layout = stage.Layout();
                // The layout is read before any run is started, so stages without the symbol cost
                // no loading.
                if (layout.CellsMarked(symbol).empty()) continue;
                StartRun(driver, {.chapter = chapter, .stage = stage.number});
                HideMonsters();
                // The cover fades, and she loses the protection of having just arrived.
                driver.Wait(1.5);
                // Where the symbol marks several cells, the last one is taken.
                return layout.CenterOf(layout.CellsMarked(symbol).back());
            }
        }
        // Throwing makes the test fail when a symbol has dropped out of the layouts, where a
        // made-up position could let it pass.
        throw std::runtime_error(fmt::format("no stage has '{}'", symbol));
    }

    /// Holds the stick forwards.
    void RunAhead(double seconds) {
        const Vec2 stick = Vec2(driver.Options().size) * Vec2(0.5f, 0.8f);
        driver.Press(stick);
        // The press gets a frame of its own at the starting point, so that the move after it reads
        // as a drag of 60 pixels.
        driver.Frame();
        driver.MoveTo(stick - Vec2(0, 60));
        driver.Wait(seconds);
        driver.Release();
        driver.Frame();
    }

    // Starts her one unit short of the fixture, wherever she was before, and leaves a second for
    // it to take effect.
    void RunOver(const Object& fixture) {
        StandAt(fixture.Position() - kForward);
        RunAhead(0.3);
        driver.Wait(1);
    }
    static Object& Fixture(const std::string& name) { return *Scenes::Find("Fixtures")->Find(name); }
};

TEST_F(FixturesTest, EveryTrapHurtsWhereItReaches) {
    /// How far to the left of its cell she stands.
    const std::map<char, float> kTraps{{'^', 0}, {'B', 0}, {'C', 0}, {'F', 0}, {'*', 0},    {'M', 0.9f}, {'A', 1.6f},
                                       {'S', 4}, {'$', 4}, {'Z', 2}, {'N', 0}, {'Q', 1.5f}, {'V', 3.5f}};
    for (const auto& [symbol, offset] : kTraps) {
        // An offset of 4 for 'S' puts her 4 units to the left of the cell's centre, so the test
        // shows the trap's reach and not just its own cell.
        StandAt(VisitFirst(symbol) - kRight * offset);
        EXPECT_TRUE(IsHurtWithin(kSlowestTrap)) << symbol;
    }
}

TEST_F(FixturesTest, WhoeverBrushesTheCornerOfABlockSlidesPastIt) {
    // Half a cell along x and half a cell back along z from the centre is one corner of the block.
    const Vec3 corner = WithY(VisitFirst('W') + Vec3(0.5f, 0, -0.5f) * RoomLayout::kCellSize, kStandingHeight);
    // From 195 up to but not including 255 in steps of 0.25 makes 240 goals, each 1.2 units from
    // the corner.
    for (float turn = 195; turn < 255; turn += 0.25f) {
        const Vec3 goal = corner + TurnAbout(kUp, turn) * kForward * 1.2f;
        StandAt(corner + Vec3(0.13f, 0, 0.3f));
        // 150 steps of 0.03 add up to 4.5 units, while the goal is at most about 1.5 away. Running
        // out of steps thus means she got stuck.
        for (int step = 0; step < 150; ++step) {
            // The argument is a step and not a place, and it is aimed afresh each time because
            // sliding changes her course.
            Heroine().SetPosition(Normalized(goal - Heroine().GetPosition()) * 0.03f, true, true);
        }
        EXPECT_THAT(Heroine().GetPosition(), IsNear(goal, 0.1f)) << turn;
    }
}

TEST_F(FixturesTest, ThePlainRamOnlyShoves) {
    const Vec3 place = WithY(VisitFirst('R'), kStandingHeight);
    StandAt(place);
    EXPECT_TRUE(driver.WaitUntil([place] { return glm::distance(Heroine().GetPosition(), place) > 0.8f; }, 6));
    EXPECT_EQ(Heroine().Get_HP(), Heroine().Get_MaxHP());
}

TEST_F(FixturesTest, TheDoorBarsHerWayUntilSheTreadsOnItsSwitchAndAgainAfterTheOther) {
    const Vec3 door = VisitFirst('D');
    // Each call puts her back before the door, so the three attempts differ only in which switch
    // was trodden on last.
    const auto getsThrough = [&] {
        StandAt(door + Vec3(1, 0, -1));
        RunAhead(0.6);
        return Heroine().GetPosition().z > door.z;
    };
    EXPECT_FALSE(getsThrough());
    RunOver(Fixture("O2"));
    EXPECT_TRUE(getsThrough());
    RunOver(Fixture("X1"));
    EXPECT_FALSE(getsThrough());
}

TEST_F(FixturesTest, TheTeleportersCarryHerThereAndBack) {
    VisitFirst('T');
    const Object &in = Fixture("PortalRedIn"), &out = Fixture("PortalRedOut");
    RunOver(in);
    EXPECT_THAT(Heroine().GetPosition(), IsNear(out.Position(), 2));
    // RunOver sets her down before the second portal, so the way back does not depend on where the
    // first one left her.
    RunOver(out);
    EXPECT_THAT(Heroine().GetPosition(), IsNear(in.Position(), 2));
}

}  // namespace
}  // namespace ql
