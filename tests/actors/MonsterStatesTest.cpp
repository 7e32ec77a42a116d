/*
 * Runs monster states one at a time in a staged room and checks where the monster ends up, how
 * often it hurts the heroine and which state follows. Most tests field a monster, register the
 * state on trial as Attck through Begin, and let steps run until the monster leaves it. Walk is
 * registered beside it as a state to go on to, though several tests name Idle as the successor.
 * The healer, waypoint and hit box tests set up their own scene without Begin.
 */
#include "actors/ArenaTest.h"
#include "actors/field/ColliderContorlbyAnimationEvent.h"
#include "actors/hitboxes/MobWeaponCollision.h"
#include "monsters/Behaviour.h"
#include "monsters/MoveObjectInfo.h"
#include "platform/core/Assets.h"

namespace ql {
namespace {

using enum eAction;
using testing::ElementsAre;
using testing::SizeIs;

class MonsterStatesTest : public ArenaTest {
protected:
    /// Gives the dummy that state as its attack, and enters it.
    template <class State>
    static void Begin(MonsterActor& monster, typename State::Options options, const char* clip = "Attack") {
        Mind(monster).Add<State>(Attck, clip, std::move(options));
        Mind(monster).Add<LocalAction>(eAction::Walk, "Idle");
        monster.m_cAction->ChangeToState(Attck);
    }
    // Leaving is judged by the state's key, so repeated plays of one attack count as a single
    // stay.
    int StepsIn(const MonsterActor& monster, eAction state = Attck) {
        return StepsUntil([&] { return monster.State() != state; }, 30);
    }
};

TEST_F(MonsterStatesTest, ASeriesFiresAtItsGapsInEachPlayAndThenWalks) {
    Enter();
    MonsterActor& monster = Spawn();
    std::vector<int> steps;
    const int64_t start = Time::StepCount();
    const auto note = [&](Vec3) { steps.push_back(static_cast<int>(Time::StepCount() - start)); };
    Begin<BowAttackAction>(monster, {.fScale = 2, .iCount = 2, .arrCrateTiming = {10, 5, 20}, .m_actionCrate = note});
    StepsIn(monster);
    // Three timings in each of two plays make six shots.
    ASSERT_THAT(steps, SizeIs(6));
    // Scale 2 halves the timings in whole steps: 5 becomes 2 and 20 becomes 10. The leading 10
    // becomes the wait of about 5 steps before the first shot.
    EXPECT_THAT((std::array{steps[1] - steps[0], steps[2] - steps[1]}), ElementsAre(2, 10));
    EXPECT_NEAR(steps[0], 5, 1);
    // The fourth shot opens the second play, so this gap is the length of one play at double
    // speed.
    EXPECT_NEAR(steps[3] - steps[0], 25, 1);
    EXPECT_EQ(monster.State(), eAction::Walk);
}

TEST_F(MonsterStatesTest, AStabHitsOnceInEachPlayAndOnlyOnItsSide) {
    Enter();
    MonsterActor& monster = Spawn({0, 1.5f});
    monster.m_MonsterData.CollsionSize = 2;
    Begin<StabAttckAction>(monster, {.fStartMove = 0.2f, .fEndMove = 0.8f, .fAttackSpeed = 0.001f, .iAttackCount = 2});
    StepsIn(monster);
    // iAttackCount counts the repeats after the first play, so 2 gives three plays with one hit in
    // each.
    EXPECT_EQ(Wounds(), 3 * kFoeAttack);

    for (const auto& [x, damage] : {std::pair(1.f, kFoeAttack), {-1.f, 0}}) {
        // Refilling her HP makes Wounds start from zero for this side.
        Heroine().Set_HP(kMaxHp);
        Place(0, 0);
        Begin<StabAttckAction>(
            monster, {.fStartMove = 0.2f, .fEndMove = 0.8f, .fAttackSpeed = 0.001f, .fAngle = 60, .fMinAngle = 0});
        // She steps aside after the stab has begun. Seen from (0, 1.5) she is then about 34
        // degrees, atan(1 / 1.5), off the line to her old place, and just one of the two sides
        // lies between fMinAngle and fAngle.
        Place(x, 0);
        StepsIn(monster);
        EXPECT_EQ(Wounds(), damage);
    }
}

TEST_F(MonsterStatesTest, AChargeLeavesAtTheWallAfterItsLastBounceAndHitsOnceOnEachLeg) {
    Enter();
    MonsterActor& monster = Spawn();
    Begin<CollsionMoveAttackAction>(monster, {.eNext = Idle, .iCount = 2}, "Idle");
    StepsIn(monster);
    // Two bounces make three legs, so the charge ends at the wall it first ran to and has passed
    // her three times.
    EXPECT_NEAR(monster.GetPosition().z, -kEndWall, 0.4f);
    EXPECT_EQ(Wounds(), 3 * kFoeAttack);
}

TEST_F(MonsterStatesTest, ALeapStaysInsideTheRoomAndLandsWhenItIsBrokenOff) {
    Enter({.cells = {{'#', 0, 2}}});
    MonsterActor& monster = Spawn({0, 7});
    const AttackAfterJumpAction::Options leap{
        .fStartMove = 0.1f, .fEndMove = 0.9f, .eNext = Idle, .bAttack = true, .iCrateCount = 7};
    Begin<AttackAfterJumpAction>(monster, leap);
    StepsIn(monster);
    // The block lies in row 2, so its far face is 2.5 cells out. The leap towards her comes down
    // 0.2 short of it.
    EXPECT_THAT(monster.GetPosition(), IsNear(At(0, 2.5f * kCell + 0.2f), 0.15f));

    Begin<AttackAfterJumpAction>(monster, leap);
    Steps(25);
    EXPECT_GT(monster.GetPosition().y, 4);
    // No step runs between the fatal hit and the next check, so the hit itself has to bring the
    // body down.
    monster.SetDamege({.iDamege = kFoeHp});
    EXPECT_EQ(monster.GetPosition().y, kStandingHeight);
}

TEST_F(MonsterStatesTest, AJumpSendsItsRingAtWholeDegrees) {
    Enter();
    MonsterActor& monster = Spawn();
    Begin<JumpAttackAction>(monster, {.iNum = 7});
    StepsUntil([] { return !Shots().empty(); });
    ASSERT_THAT(Shots(), SizeIs(7));
    // 360 / 7 is 51.43, cut to 51. The seventh shot flies at 6 * 51 = 306 degrees, where an exact
    // split would give 308.6.
    EXPECT_THAT(Shots().back()->m_vDirection, IsNear(Yawed(kForward, 6 * 51)));
}

TEST_F(MonsterStatesTest, AChaserFindsItsWayRoundAWall) {
    Enter({.cells = {{'#', -2, 2}, {'#', -1, 2}, {'#', 0, 2}, {'#', 1, 2}, {'#', 2, 2}}});
    MonsterActor& monster = Spawn();
    // The chase ends once she is within fCheckLen, which the distance below confirms.
    Begin<PcTargetRunAction>(monster, {.eNextAction = Idle, .fCheckLen = 1}, "Idle");
    StepsIn(monster);
    EXPECT_LT(glm::distance(monster.GetPosition(), At(0, 0)), 1);
}

TEST_F(MonsterStatesTest, AWaypointThatBothSeeComesFirstThenTheShortestLinkThenStandingStill) {
    Enter({.cells = {{'#', -1, 2}, {'#', 0, 2}, {'#', 1, 2}}});
    const auto choose = [](std::initializer_list<Vec3> points) {
        MoveObjectInfo& waypoints = *MoveObjectInfo::Instance();
        waypoints.list_MovePoint.clear();
        for (const Vec3& point : points) waypoints.list_MovePoint.push_back(Build("{}", {.position = point}));
        return waypoints.GetPCNearPoint(At(0, 4));
    };
    // The last two points can see both her and the monster's place, and the nearer of them wins.
    EXPECT_EQ(choose({At(-2, 3.5f), At(-2, 1), At(-9, 2.1f), At(4.5f, 2.1f)}), At(4.5f, 2.1f));
    // No point sees both, so two linked pairs compete. By way of x = 2 the path is about 6.5 long,
    // by way of x = -2 about 6.8.
    EXPECT_EQ(choose({At(-2, 3.5f), At(-2, 1), At(2, 3), At(2, 1)}), At(2, 3));
    // A point seen by both beats the pair although the way round is far longer. The two outer
    // points are equally far, and the earlier in the list is taken.
    EXPECT_EQ(choose({At(-2, 3.5f), At(-2, 1), At(9, 2.1f), At(-9, 2.1f)}), At(9, 2.1f));
    // The wall parts these two points, so there is no link and the answer is the monster's own
    // place.
    EXPECT_EQ(choose({At(0, 5), At(0, -1)}), At(0, 4));
}

TEST_F(MonsterStatesTest, SummonsAreWeakerAndACoffinCallsNoneIntoACrowd) {
    Enter();
    MonsterActor& coffin = Spawn();
    coffin.m_eMonster = eMonster::CoffinBoss;
    for (int round = 0; round < 2; ++round) {
        Begin<SummonsAction>(coffin, {.fSummonTime = 0.1f,
                                      .fMin = 0.2f,
                                      .fMax = 0.2f,
                                      .eNextAction = Idle,
                                      .arrSummonsList = {"Dummy"},
                                      .iCount = 2});
        StepsIn(coffin);
        // The coffin and its two summons make three. The second round must leave the count there.
        ASSERT_EQ(RoomHeadcount(), 3);
    }
    const MonsterActor& first = *Room().list_monster.at(1).second;
    EXPECT_THAT(first.GetPosition(), IsNear(At(0, 4.2f)));
    // 70 percent of the usual 1000.
    EXPECT_EQ(first.m_MonsterData.MaxHP, 700);
    EXPECT_FALSE(first.Spoil);
}

TEST_F(MonsterStatesTest, AHealerTendsTheWeakestOnce) {
    Enter();
    MonsterActor& healer = Spawn();
    MonsterActor& patient = Spawn({.x = 2});
    patient.SetDamege({.iDamege = 250});
    Mind(healer).Add<HealerAction>(Attck, "Attack");
    healer.m_cAction->ChangeToState(Attck);
    driver.Wait(2);
    // One healing of 100 leaves 150 of the 250; a second within the two seconds would leave less.
    EXPECT_EQ(Wounds(patient), 150);
}

TEST_F(MonsterStatesTest, RingShotsCreepOutwardButNotInAPauseAndEndAtTheWalls) {
    Enter();
    // The template has to exist before the state begins, under the path that the options name
    // without folder and ending.
    Assets::Provide("templates/Monster/Effect/DummyShot.yaml",
                    "{SphereCollider: {radius: 0.3, trigger: true}, MobWeaponCollision: {}, BeelineObjectMove: {}}");
    Begin<StopMobAttackAction>(Spawn(), {"Monster/Effect/DummyShot", 0.1f});
    driver.Wait(1);
    const std::vector<Ref<MobWeaponCollision>> ring = Scenes::FindAll<MobWeaponCollision>();
    ASSERT_THAT(ring, SizeIs(16));
    const Vec3 place = ring[0]->Owner().Position();
    Time::SetScale(0);
    driver.Wait(1);
    EXPECT_EQ(ring[0]->Owner().Position(), place);
    Time::SetScale(1);
    StepsUntil([] { return Scenes::FindAll<MobWeaponCollision>().empty(); }, 8);
}

TEST_F(MonsterStatesTest, AHitBoxDealsTheChosenAttackAtEachContactUntilAFlinchDisarmsIt) {
    Enter();
    MonsterActor& monster = Spawn({0, 2});
    const Ref<Object> blade = Build(R"(
        SphereCollider: {radius: 2.5, trigger: true}
        MobWeaponCollision: {}
        ColliderContorlbyAnimationEvent: {m_Collider: .})",
                                    {.parent = monster.Owner()});
    blade->Get<MobWeaponCollision>()->m_MonsterActor = monster;
    ColliderContorlbyAnimationEvent& relay = *blade->Get<ColliderContorlbyAnimationEvent>();
    for (const int attack : {1, 3}) {
        relay.Set_MobAttack(attack);
        relay.enabled_Collider();
        driver.Wait(0.5);
        relay.disabled_Collider();
        // A step with the collider off ends the contact, so that switching it on again counts as a
        // new one.
        Steps(1);
    }
    // Attack 1 deals 100 and attack 3 deals 300, each once although the box stays on for half a
    // second.
    EXPECT_EQ(Wounds(), 4 * kFoeAttack);

    relay.enabled_Collider();
    monster.m_cAction->ChangeToState(Damage);
    driver.Wait(0.5);
    EXPECT_EQ(Wounds(), 4 * kFoeAttack);
}

}  // namespace
}  // namespace ql
