/*
 * Fires weapons in an arena and checks whom they hurt, how much, and where they end. A test enters
 * a room, places monsters by x and z, fires, and lets the world step until the shot has hidden or
 * stuck. Wounds add up on a monster over the shots of a test, so many expected values are running
 * totals. The world steps 50 times a second, which ties a shot's speed to the distance it covers
 * per step.
 */
#include "actors/ArenaTest.h"
#include "actors/hitboxes/LaserLine.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {
namespace {

using enum eSkill;
using enum eWeapon;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WeaponsTest : public ArenaTest {
protected:
    /// From over the origin, unless the shot starts elsewhere.
    static WeaponActor& Loose(Shot shot, eWeapon kind = Arrow) {
        // The zero vector counts as no start given. Owner and speed are overwritten whatever the
        // caller set.
        if (shot.vPos == Vec3(0)) shot.vPos = {0, 1, 0};
        shot.qvAction = Heroine().m_cAction;
        shot.fSpeed = 26;
        return *Fire(kind, shot);
    }
    static Shot AtHer(const MonsterActor& monster) { return monster.m_cAction->AimedShot(Heroine().GetPosition()); }

    /// Until it has hidden or stuck.
    void Follow(const WeaponActor& shot, double seconds = 10) {
        StepsUntil([&] { return !shot.Owner().IsActive() || IsStuck(shot); }, seconds);
    }
    // An arrow in a wall stays active for a while in the ActiveOff state, so Follow can't go by
    // activity alone.
    static bool IsStuck(const WeaponActor& shot) {
        return shot.GetAction() && shot.GetAction()->m_eStateID == eAction::ActiveOff;
    }
};

TEST_F(WeaponsTest, EachExtraShotDealsItsSkillsShareAndAFixedDamageIgnoresThem) {
    Enter();
    MonsterActor& target = Spawn();
    // The negative v4 raises the share: 0.5 + 0.125 of 1000 makes 625 for Multi, and at OutGameLv
    // 2 0.5 + 0.25 makes 750 for TwoShot. Slant gets 0.25 + 0.125, so 375, and Side 125. No skill
    // is taken for Back, which deals the whole 1000.
    for (const eSkill skill : {a001_Multishot, a002_Twoshot}) Take(skill, {.v2 = 0.5f, .v4 = -0.125f, .enchant = 1});
    HeldSkill(a002_Twoshot)->OutGameLv = 2;
    Take(a018_Slantshot, {.v1 = 0.25f, .v4 = 0.125f, .enchant = 1});
    Take(a019_SideShot, {.v1 = 0.125f});
    const std::tuple<eArrowType, int, int> kCases[] = {{eArrowType::Multi, 0, 625}, {eArrowType::TwoShot, 0, 750},
                                                       {eArrowType::Slant, 0, 375}, {eArrowType::Side, 0, 125},
                                                       {eArrowType::Back, 0, 1000}, {eArrowType::Multi, 77, 77}};
    for (const auto& [tag, fixed, damage] : kCases) {
        const int before = Wounds(target);
        WeaponActor& arrow = Loose({.iAttack = fixed});
        // The tag still counts after firing, because the share is worked out when the shot hits.
        arrow.SetArrowTyep(tag);
        Follow(arrow);
        EXPECT_EQ(Wounds(target) - before, damage) << EnumName(tag);
    }
}

TEST_F(WeaponsTest, AReboundGoesOnToTheNearestNotYetHitAndWeakens) {
    Enter();
    const std::array<Ref<MonsterActor>, 4> foes{Spawn({0, 3}), Spawn({3, 5}), Spawn({-1, 8}), Spawn({-4, -5})};
    const auto wounds = [&] {
        return std::array{Wounds(*foes[0]), Wounds(*foes[1]), Wounds(*foes[2]), Wounds(*foes[3])};
    };
    // From the first foe the second is about 3.6 away and the third 5.1, so the second gets the
    // one rebound, at 0.6 of the damage.
    Follow(Loose({.iReboundCount = 1}));
    EXPECT_THAT(wounds(), ElementsAre(1000, 600, 0, 0));
    // The last is too far from the third.
    Follow(Loose({.iReboundCount = 5}));
    // This shot adds 1000, 600 and 0.6 * 600 = 360. The fourth foe is about 13.3 from the third,
    // so rebounds are left over.
    EXPECT_THAT(wounds(), ElementsAre(2000, 1200, 360, 0));
    EXPECT_THAT(Shots(), IsEmpty());
}

TEST_F(WeaponsTest, APiercingShotHitsEachInItsWayOnceUntilItIsSpent) {
    Enter();
    const std::array<Ref<MonsterActor>, 4> foes{Spawn({0, 2}), Spawn({0, 4}), Spawn({0, 6}), Spawn({0, 8})};
    // Passing through two means hitting three, at 0.6 of the hit before each time.
    Follow(Loose({.iPassThroughShot = 2}));
    for (int i = 0; const int damage : {1000, 600, 360, 0}) EXPECT_EQ(Wounds(*foes.at(i++)), damage);
}

TEST_F(WeaponsTest, TheFastestShotNeverSkipsAMonsterInItsWay) {
    Enter();
    MonsterActor& target = Spawn();
    target.m_MonsterData.CollsionSize = 0.5f;
    // At 78 a second the dagger moves 1.56 per step, far more than the target's size of 0.5.
    // Twenty starts 0.08 apart shift it by up to 1.6, a whole step, to try the different ways of
    // striding over the target. Loose would set its own speed.
    for (int i = 1; i <= 20; ++i) {
        // Every bonus on the fastest weapon comes to about this.
        Follow(*Fire(Dagger, {.vPos = {0, 1, 0.08f * i}, .qvAction = Heroine().m_cAction, .fSpeed = 78}));
        ASSERT_EQ(Wounds(target), i * kAttack);
    }
}

TEST_F(WeaponsTest, ABounceMirrorsTheFlightAndWeakensOnlyArrows) {
    Enter();
    // The shot runs along x = z to the side wall and then, mirrored, along x = 2 * kSideWall - z,
    // which at z = 6 is where the target stands.
    MonsterActor& target = Spawn({2 * kSideWall - 6, 6});
    const Shot diagonal{.vDirection = Yawed(kForward, 45), .iReboundWallCount = 1};
    Follow(Loose(diagonal));
    EXPECT_EQ(Wounds(target), 600);
    Follow(Loose(diagonal, Dagger));
    EXPECT_EQ(Wounds(target), 1600);
}

TEST_F(WeaponsTest, AShotSticksInAWallForThreeSecondsAndABoltBursts) {
    Enter();
    WeaponActor& arrow = Loose({});
    Follow(arrow);
    EXPECT_THAT(arrow.GetPosition(), IsNear({0, 1, kEndWall}, 0.01f));
    // 150 steps at 50 a second are the three seconds.
    EXPECT_NEAR(StepsUntil([] { return Shots().empty(); }), 150, 1);
    Follow(Loose({}, SniperBlueOBJ));
    EXPECT_THAT(Shots(), IsEmpty());
}

TEST_F(WeaponsTest, WaterLetsShotsByAndAWallOnlyThoseThatPierceIt) {
    Enter({.cells = {{'~', 0, 2}, {'~', 0, 3}, {'#', 0, -3}}});
    // Each stands hard against the far side.
    MonsterActor& overWater = Spawn({0, 3.5f * kCell + 0.11f});
    MonsterActor& behindWall = Spawn({0, -3.5f * kCell - 0.11f});
    // An arrow covers 0.52 per step, so ten starts 0.05 apart try nearly every place at which a
    // step can end before the wall.
    for (int i = 1; i <= 10; ++i) {
        Follow(Loose({.vPos = {0, 1, 0.05f * i}}));
        Follow(Loose({.vPos = {0, 1, 0.05f * i}, .vDirection = -kForward}));
    }
    EXPECT_EQ(Wounds(overWater), 10 * kAttack);
    EXPECT_EQ(Wounds(behindWall), 0);
    Take(a033_WallPiercing, {.v1 = 1});
    Follow(Loose({.vDirection = -kForward}));
    EXPECT_EQ(Wounds(behindWall), kAttack);
}

TEST_F(WeaponsTest, ShotsFlyOffTheOpenEdgesOfTheFourthChapterButTheGreatArrowBounces) {
    Enter({.chapter = 4});
    WeaponActor& arrow = Loose({.iReboundWallCount = 1});
    WeaponActor& great = Loose({.iReboundWallCount = 1}, ArrowSkill);
    // Both shots fly during this wait. The great arrow turns at one end wall and stops at the
    // other; the arrow has the same bounce count but meets no wall, and at 26 a second needs just
    // under 6 s to z = 150.
    Follow(great);
    EXPECT_NEAR(great.GetPosition().z, -kEndWall, 0.01f);
    Follow(arrow);
    EXPECT_FALSE(arrow.Owner().IsActive());
    EXPECT_NEAR(arrow.GetPosition().z, 150, 1.5f);
}

TEST_F(WeaponsTest, AHomingShotTurnsToItsTargetAndFliesStraightOnceThatHasDied) {
    Enter();
    MonsterActor& target = Spawn({3, -5});
    Follow(Loose({.bHomming = true, .pTargetMob = target}));
    EXPECT_EQ(Wounds(target), kAttack);

    target.SetDamege({.iDamege = kFoeHp});
    // The dead target is still handed over, so the shot itself has to notice and keep its heading.
    WeaponActor& arrow = Loose({.bHomming = true, .pTargetMob = target});
    Follow(arrow);
    EXPECT_THAT(arrow.m_vDirection, IsNear(kForward));
}

TEST_F(WeaponsTest, AMonstersShotHurtsOnceWithinItsReachEvenAfterItsOwnersDeath) {
    Enter();
    Spawn({-4, -8});
    MonsterActor& shooter = Spawn();
    const std::tuple<eWeapon, float, int> kCases[] = {
        {IceMissileOBJ, 0.4f, 100}, {IceMissileOBJ, 0.5f, 0}, {Slash, 2.4f, 100},          {Slash, 2.6f, 0},
        {Laserbeam4, 0.2f, 100},    {Laserbeam4, 0.3f, 0},    {IceAttackSkill, 1.8f, 100}, {IceAttackSkill, 1.9f, 0}};
    // Each pair of cases brackets a weapon's reach, such as 0.4 hit and 0.5 missed for
    // IceMissileOBJ. The aim is at a fixed point while she stands aside of it, and her health is
    // refilled so that Wounds counts this shot alone.
    for (const auto& [kind, aside, damage] : kCases) {
        Heroine().Set_HP(kMaxHp);
        Place(aside, 0);
        Fire(kind, shooter.m_cAction->AimedShot(At(0, 0)));
        driver.Wait(1.5);
        EXPECT_EQ(Wounds(), damage) << EnumName(kind) << " passing at " << aside;
        ObjectPoolMgr::Instance()->AllOffWeaponObject();
    }
    Fire(IceMissileOBJ, AtHer(shooter));
    shooter.SetDamege({.iDamege = kFoeHp});
    driver.Wait(1);
    EXPECT_EQ(Wounds(), kFoeAttack);
}

TEST_F(WeaponsTest, AShellClearsWallsAndHurtsOnlyWhereItLandsFromAnyRange) {
    Enter({.cells = {{'#', 0, 2}}});
    MonsterActor& gunner = Spawn({0, 8});
    for (const eWeapon kind : {ParabolaNukeBlueOBJ, ParabolaGrenadeRedOBJ, PoisonBall01}) {
        for (const auto& [range, damage] : {std::pair(0.f, 0), {4.f, 0}, {7.5f, 100}, {12.f, 0}}) {
            SCOPED_TRACE(fmt::format("{} over {}", EnumName(kind), range));
            Heroine().Set_HP(kMaxHp);
            const Shot shot = AtHer(gunner);
            WeaponActor& shell = *Lob(kind, shot, range, 3);
            Follow(shell);
            EXPECT_EQ(Wounds(), damage);
            // A range below 2 counts as 2, so the shell asked to go 0 lands 2 ahead of its start.
            // From the gunner, 4 falls short of her, 7.5 comes down close enough to hurt, and 12
            // goes over.
            EXPECT_NEAR(shell.GetPosition().z, shot.vPos.z - std::max(range, 2.f), 0.6f);
        }
    }
}

TEST_F(WeaponsTest, AFireBallWaitsAndATornadoShrinksAtAWallButStartsAnewAtFullSize) {
    Enter();
    MonsterActor& mage = Spawn();
    Fire(FireBall, {.vPos = {1.5f, 10, 0}, .vDirection = -kUp, .qvAction = mage.GetAction(), .fSpeed = 10});
    // Falling 10 at 10 a second takes 50 steps; the other 50 are the wait.
    EXPECT_NEAR(StepsUntil([] { return Wounds() > 0; }), 100, 2);

    const Shot away = mage.m_cAction->AimedShot(At(0, 9));
    WeaponActor& tornado = *Fire(BasicTornado, away);
    // Copied before the shot shrinks. The pool later returns the same object, so its scale has to
    // be set back on firing.
    const Vec3 size = tornado.Owner().LocalScale();
    StepsUntil([&] { return tornado.Owner().LocalScale().x < size.x / 2; });
    EXPECT_LT(tornado.GetPosition().z, kEndWall);
    tornado.Hide();
    EXPECT_EQ(Fire(BasicTornado, away).Get(), &tornado);
    EXPECT_EQ(tornado.Owner().LocalScale(), size);
}

TEST_F(WeaponsTest, AThrownShieldBreaksIntoThreeAtAWall) {
    Enter();
    MonsterActor& thrower = Spawn();
    Follow(*Fire(Shield, thrower.m_cAction->AimedShot(At(0, 9))));
    EXPECT_THAT(Shots(Shield2), SizeIs(3));
    driver.Wait(3);
    EXPECT_EQ(Wounds(), kFoeAttack);
}

TEST_F(WeaponsTest, AnArchersArrowBouncesAsItsAimLinesSayUnlessTheyHaveMovedOn) {
    Enter();
    MonsterActor& archer = Spawn({0, -5});
    archer.m_eMonster = eMonster::SkeletonProArcher;
    const Vec3 aim = Yawed(kForward, 70);
    archer.Owner().SetRotation(Facing(aim));
    archer.ToggleThrowLine(true, eAction::Attck);
    // The lines are the first flight and two bounces, ending at +kSideWall, -kSideWall and
    // +kSideWall again.
    ASSERT_THAT(archer.m_listGuidEffect, SizeIs(3));
    const Vec3 end = archer.m_listGuidEffect.back()->HitInfo.point;
    EXPECT_NEAR(end.x, kSideWall, 0.01f);

    // The second turn points the lines the other way while the arrow still flies along aim, so it
    // must come to the same end without their help.
    for (const float turn : {0.f, 180.f}) {
        archer.Owner().SetRotation(Facing(Yawed(aim, turn)));
        archer.ToggleThrowLine(true, eAction::Attck);
        Place(0, 8);
        WeaponActor& arrow = *Fire(ProArrow, {.vPos = archer.GetPosition() + Vec3(0, 0.5f, 0),
                                              .vDirection = aim,
                                              .qvAction = archer.GetAction(),
                                              .fSpeed = 20,
                                              .iReboundWallCount = 2});
        Follow(arrow);
        EXPECT_THAT(arrow.GetPosition(), IsNear(end, 0.05f));
    }
    archer.ToggleThrowLine(false, eAction::None);
    EXPECT_THAT(Scenes::FindAll<LaserLine>(), IsEmpty());
}

}  // namespace
}  // namespace ql
