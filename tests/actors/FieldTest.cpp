/*
 * Checks how a room's hazards, walls, doors and teleporters act on the heroine and on monsters, by
 * running a real room and reading back HP, positions and states. A test enters an arena given as
 * symbols at cell offsets from her, places or walks her, and lets time run before it measures.
 * Arena cells are counted in cells, while Place and Spawn take world units, hence the many factors
 * of kCell. The trap table drives one shared test, once for each row.
 */
#include "actors/ArenaTest.h"
#include "actors/Walls.h"
#include "monsters/Behaviour.h"
#include "platform/animation/Animation.h"
#include "platform/core/Random.h"

namespace ql {
namespace {

constexpr int kTrapDamage = 70;
// A twentieth of her full HP: 10,000 / 20 = 500 for each hit.
constexpr int kVolumeDamage = ArenaTest::kMaxHp / 20;

class FieldTest : public ArenaTest {
protected:
    /// What she loses by standing there that long.
    int Stand(float x, float z, double seconds) {
        // Full HP first, so that an earlier stand doesn't count in this one. The costliest row
        // allows 13 hits of 500, which is 6500 of her 10,000 HP, so the expected hits can't fell
        // her before the time is up.
        Heroine().Set_HP(kMaxHp);
        Place(x, z);
        driver.Wait(seconds);
        return Wounds();
    }
};

struct Trap {
    const char* name;
    char symbol;
    /// In cells from the trap: where it hurts, and the nearest place where it must not.
    Vec2 harmful, safe;
    // What one hit costs her, the divisor that turns wounds into a number of hits.
    int damage;
    /// In twelve seconds.
    int leastHits, mostHits;
};

class TrapTest : public FieldTest, public testing::WithParamInterface<Trap> {};

TEST_P(TrapTest, HurtsWhereItShowsAndNowhereElse) {
    const Trap& trap = GetParam();
    // The trap lies four cells ahead of the origin, so 4 is added to the z of both offsets below.
    Enter({.cells = {{trap.symbol, 0, 4}}});
    EXPECT_EQ(Stand(trap.safe.x * kCell, (4 + trap.safe.y) * kCell, 12), 0);
    const int wounds = Stand(trap.harmful.x * kCell, (4 + trap.harmful.y) * kCell, 12);
    // No remainder means that nothing but whole hits of this trap landed. Zero wounds would pass
    // here too, but fail the next check, since leastHits is at least 1 in each row. Spikes must
    // cost 840, and 840 / 70 = 12.
    EXPECT_EQ(wounds % trap.damage, 0);
    EXPECT_GE(wounds / trap.damage, trap.leastHits);
    EXPECT_LE(wounds / trap.damage, trap.mostHits);
}

INSTANTIATE_TEST_SUITE_P(, TrapTest,
                         testing::ValuesIn<std::vector<Trap>>({
                             {"Spikes", '^', {0.45f, 0}, {0.75f, 0}, kTrapDamage, 12, 12},
                             {"Blades", 'B', {0.45f, 0}, {0.75f, 0}, kTrapDamage, 1, 7},
                             {"SteadyBlades", 'C', {0.45f, 0}, {0.75f, 0}, kTrapDamage, 4, 9},
                             {"Vent", 'F', {0.45f, 0}, {0.75f, 0}, kVolumeDamage, 6, 8},
                             {"Brambles", '*', {0.45f, 0}, {0.75f, 0}, kVolumeDamage, 12, 13},
                             {"Puffball", 'M', {1, 0}, {1.2f, 1.2f}, kVolumeDamage, 2, 3},
                             {"Axe", 'A', {1.5f, 0}, {2.4f, 0}, kTrapDamage, 3, 4},
                             {"LongSaw", 'S', {3.9f, 0.3f}, {0, 0.8f}, kTrapDamage, 2, 4},
                             {"ShortSaw", 'Z', {0, 0.3f}, {2.8f, 0}, kTrapDamage, 6, 6},
                             {"UprightSaw", 'N', {0.3f, 2}, {0.8f, 0}, kTrapDamage, 3, 6},
                             {"SpikedRam", 'Q', {1, 0}, {0, 0.8f}, kTrapDamage, 1, 5},
                             {"Censer", 'V', {3.4f, 0}, {0, 0.8f}, kVolumeDamage, 1, 5},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST_F(FieldTest, BladesWarnForASecondAndHurtOnlyOnceTheyAreUp) {
    Enter({.cells = {{'B', 0, 4}}});
    const Object& warning = *Scenes::Find("Warning");
    // The warning has no width while it is hidden. Waiting for that first makes the next wait end
    // at the start of a warning, not somewhere in the middle of one.
    StepsUntil([&] { return warning.LocalScale().x == 0; });
    Place(0, 4 * kCell);
    StepsUntil([&] { return warning.LocalScale().x > 0; });
    // Counted in fixed steps, fifty to the second, so 52 is just over a second between the first
    // sign and the first wound.
    EXPECT_NEAR(StepsUntil([] { return Wounds() > 0; }), 52, 3);
}

TEST_F(FieldTest, ARamShovesHerAndMonstersWithoutHarmAndNeverThroughAWall) {
    Enter({.cells = {{'R', 2, 4}, {'R', 0, -4}}});
    MonsterActor& monster = Spawn({-kCell, -4 * kCell});
    // She stands in the outermost column, whose centre is half a cell from the side wall, so the
    // ram has little room to shove her before the wall must hold her.
    Place(4 * kCell, 4 * kCell);
    driver.Wait(10);
    EXPECT_EQ(Wounds(), 0);
    EXPECT_GT(Heroine().GetPosition().x, 4 * kCell);
    EXPECT_LT(Heroine().GetPosition().x, kSideWall);
    EXPECT_LT(monster.GetPosition().x, -2.5f);
}

TEST_F(FieldTest, SheSlidesAlongWallsAndNeverSlipsThroughACorner) {
    Enter({.cells = {{'~', 0, 2}, {'#', -1, 1}}});
    Walk({0, 1}, 1);
    // The near edge of the cell two ahead lies at 1.5 cells, and she stops about 0.2 short of it.
    EXPECT_THAT(Heroine().GetPosition(), IsNear(At(0, 1.5f * kCell - 0.2f), 0.11f));
    // These two cells touch only at a corner.
    Walk({-1, 1}, 2);
    EXPECT_THAT(Heroine().GetPosition(), IsNear(At(-0.5f * kCell, 1.5f * kCell), 0.4f));
    // Walking at a slant into the side wall must take away just the part of her motion that points
    // into it. The rest carries her on down the room until the end wall stops her in the corner.
    Walk({1, -1}, 4);
    EXPECT_THAT(Heroine().GetPosition(), IsNear(At(kSideWall, -kEndWall), 0.4f));
}

TEST_F(FieldTest, NoWanderingGetsHerIntoAWallOrStuck) {
    const std::vector<Cell> cells{{'#', -1, 1},  {'#', 1, 1},  {'~', 0, 2},  {'#', 2, 0}, {'#', 2, -1}, {'~', -2, -1},
                                  {'~', -3, -1}, {'#', 0, -2}, {'#', -3, 3}, {'#', 3, 2}, {'#', 4, 3}};
    Enter({.cells = cells});
    // A fixed seed repeats the same walk on each run, so a failure can be reproduced.
    Random random(7);
    for (int leg = 0; leg < 3000; ++leg) {
        const Vec3 step = Yawed(kForward, random.Between(0.f, 360.f)) * 0.1f;
        // Moves her directly by small displacements, 1 to 20 of them at 0.1 each, which needs no
        // stick and no waiting for steps.
        for (int i = random.Between(1, 20); i > 0; --i) Heroine().SetPosition(step, false, true);
        const Vec3 place = Heroine().GetPosition();
        ASSERT_THAT(
            Physics::CollidersInSphere(place, 0.02f, Layers::Bit(Layer::kCollider) | Layers::Bit(Layer::kInCollider)),
            testing::IsEmpty())
            << testing::PrintToString(place);
        // She counts as stuck when a wall blocks a move of 0.1 in all four directions at once.
        ASSERT_TRUE(std::ranges::any_of(std::array{kForward, -kForward, kRight, -kRight}, [&](Vec3 way) {
            return !WallAhead(place, way * 0.1f);
        })) << testing::PrintToString(place);
    }
}

TEST_F(FieldTest, SwitchesOpenAndCloseTheDoor) {
    Enter({.cells = {{'D', 0, 2}, {'O', 0, -2}, {'X', 0, 4}}});
    Walk({0, 1}, 1);
    EXPECT_LT(Heroine().GetPosition().z, 2 * kCell);
    // Down the room lies 'O', which opens the door. The next walk up passes the door and then 'X',
    // which shuts it behind her, so the last walk down must end above it.
    Walk({0, -1}, 1);
    Walk({0, 1}, 2);
    EXPECT_GT(Heroine().GetPosition().z, 4 * kCell);
    Walk({0, -1}, 2);
    EXPECT_GT(Heroine().GetPosition().z, 2 * kCell);
}

TEST_F(FieldTest, ASwitchAgainstAWallLeadsNobodyOutOfTheRoomAndCatchesNobody) {
    Enter({.cells = {{'D', 0, 7}, {'O', 4, 0}, {'X', -4, 0}}});
    MonsterActor& monster = Spawn({-3, -3});
    for (int degrees = 10; degrees <= 80; degrees += 10) {
        SCOPED_TRACE(degrees);
        const Vec3 step = Yawed(kRight, -static_cast<float>(degrees)) * 0.1f;
        for (Actor* actor : std::initializer_list<Actor*>{&Heroine(), &monster}) {
            const Vec3 side(actor == &monster ? -1 : 1, 1, 1);
            // Starts 15 steps before a point beside the wall, just below the switch, so each angle
            // meets the same spot. The monster runs the mirror image, with x negated by `side`.
            actor->Owner().SetPosition((At(kSideWall - 0.2f, -0.3f) - 15.f * step) * side);
            for (int i = 0; i < 120; ++i) actor->SetPosition(step * side, false, true);
            EXPECT_LT(std::abs(actor->GetPosition().x), kSideWall);
            // Past the switch, not caught on it. At 10 degrees, 120 steps of 0.1 gain about 2.08
            // in z from a start near -0.56, so free sliding ends near 1.5.
            EXPECT_GT(actor->GetPosition().z, 0.8f);
        }
    }
}

TEST_F(FieldTest, ATeleporterSendsHerToItsTwinAndNotStraightBack) {
    Enter({.cells = {{'T', 0, 2}, {'U', 3, -5}}});
    const auto isAt = [](Vec3 place) { return [=] { return glm::distance(Heroine().GetPosition(), place) < 0.2f; }; };
    Push({0, 1});
    StepsUntil(isAt(At(3 * kCell, -5 * kCell)));
    driver.Release();
    // Two seconds of standing on the twin must not send her back. Her x is checked after she steps
    // off, because the first teleporter lies three cells away in x.
    driver.Wait(2);
    // She can step off it, however long she has stood there.
    Walk({0, 1}, 0.4);
    EXPECT_NEAR(Heroine().GetPosition().x, 3 * kCell, 0.01f);
    Push({0, -1});
    StepsUntil(isAt(At(0, 2 * kCell)));
}

TEST_F(FieldTest, ChasersAndTheirShotsCrossSwitchesAndTeleporters) {
    Enter({.cells = {{'T', 0, 2}, {'U', 3, -5}, {'O', 0, 4}, {'D', 0, -7}}});
    MonsterActor& monster = Spawn({0, 7});
    Fire(eWeapon::IceMissileOBJ,
         {.vPos = {0, 0.2f, 7}, .vDirection = -kForward, .qvAction = monster.GetAction(), .fSpeed = 5});
    StepsUntil([] { return Wounds() > 0; });
    // The chase is added after the missile has landed, so the dummy stands still until then. Its
    // next state is Idle, which makes reaching Idle the sign that the chase is over.
    Mind(monster).Add<PcTargetRunAction>(eAction::Attck, "Idle", {.eNextAction = eAction::Idle, .fCheckLen = 1});
    monster.m_cAction->ChangeToState(eAction::Attck);
    StepsUntil([&] { return monster.State() == eAction::Idle; });
}

TEST_F(FieldTest, ASlowingFieldHalvesHerPaceUntilItIsGone) {
    Enter();
    Templates::Clone("Effect/SlowOBJ", {.position = At(0, 0)});
    // Gives the field time to take hold of her before the displacement of 0.2, which must then
    // come out as 0.1.
    Steps(2);
    Heroine().SetPosition({0.2f, 0, 0}, false, true);
    EXPECT_THAT(Heroine().GetPosition(), IsNear(At(0.1f, 0)));
    driver.Wait(9.1);
    EXPECT_FALSE(Heroine().SlowMove);
}

TEST_F(FieldTest, ReedsRustleAsSheBrushesPast) {
    Enter({.cells = {{'&', 0, 2}}});
    const Animation& reeds = *Scenes::Find("Stalks")->Parent()->Get<Animation>();
    Push({0, 1});
    StepsUntil([&] { return reeds.IsPlaying("Rustle"); });
    // She is still being pushed on here, so the reeds must calm down once she has passed, without
    // her stopping.
    StepsUntil([&] { return reeds.IsPlaying("Sway"); });
}

}  // namespace
}  // namespace ql
