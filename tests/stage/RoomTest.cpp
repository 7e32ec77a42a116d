/*
 * Tests what a room keeps track of: its monsters, the target chosen among them, the portal, and
 * the pools of loot and shots. Most cases build their own scene far from the start room, with
 * monsters that are switched off and pieces of wall or water, so that distances and lines of sight
 * are known. Identity matters in the pool tests, where getting the same object again proves that
 * it was reused.
 */
#include "actors/monster/MonsterActor.h"
#include "actors/weapons/eWeapon.h"
#include "stage/RunTest.h"
#include "stage/pickups/DropItemUI.h"
#include "stage/pickups/HommingTarget.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {
namespace {

using testing::ElementsAre;

// Places 0 and 2 fall free in that order. 4 takes place 2, 5 takes place 0, and 6 goes to the end
// because nothing is free. The loop runs by place, which gives 5, 1, 4, 3, 6.
TEST(MonsterListTest, ANewcomerTakesThePlaceOfTheOneRemovedLast) {
    MonsterList list;
    for (const int id : {0, 1, 2, 3}) list.Add(id, nullptr);
    list.Remove(0);
    list.Remove(2);
    for (const int id : {4, 5, 6}) list.Add(id, nullptr);
    std::vector<int> ids;
    for (const auto& [id, monster] : list) ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre(5, 1, 4, 3, 6));
}

/// Far outside the start room, where only what a test builds is in the way.
const Vec3 kField{100, 0.25f, 0};

class RoomTest : public RunTest {
protected:
    Ref<MonsterActor> Summon(Vec3 offset, int hp) {
        const Ref<Object> monster = Templates::Clone("Monster/Skeleton", {.position = kField + offset});
        Room().AddMonster(monster);
        driver.Frame();
        // Position and HP are set after the monster's first frame, so that nothing done in it can
        // undo them. Switching the actor off then keeps it where it is.
        monster->SetPosition(kField + offset);
        monster->Get<MonsterActor>()->m_MonsterData.HP = hp;
        monster->Get<MonsterActor>()->SetEnabled(false);
        return monster->Get<MonsterActor>();
    }
    static Ref<Object> Place(const std::string& piece, Vec3 position) {
        return Templates::Clone("Map/Kit/" + piece, {.position = WithY(position, 0)});
    }
};

TEST_F(RoomTest, TheStagesExperienceIsSharedOutWithTheRestForTheLastAndNoneForTheSummoned) {
    StartRun(driver, {.stage = 2});
    // The stage's own seven monsters have the numbers 0 to 6, so the summoned one gets 7.
    EXPECT_EQ(Summon({}, 100)->m_iSeqID, 7);
    std::vector<int> shares;
    for (const auto& [id, monster] : Room().list_monster) shares.push_back(monster->m_iExp);
    // The seven shares add up to 60: 60 / 7 is 8 with 4 left over, and the last monster gets 8 + 4
    // = 12.
    EXPECT_THAT(shares, ElementsAre(8, 8, 8, 8, 8, 8, 12, 0));
}

TEST_F(RoomTest, TheTargetIsTheNearestInPlainSight) {
    StartRun(driver, {.skills = {kIdleSkill}});
    // Near and twin are both 3 units away, on opposite sides. Twin has the least HP, which decides
    // the searches that go by health.
    const auto near = Summon({0, 0, 3}, 500), twin = Summon({0, 0, -3}, 100), far = Summon({30, 0, 0}, 500);
    EXPECT_EQ(Room().GetSelectMobAttckPositon(kField), near) << "a tie goes to the first";
    // Leaving out near's number makes twin the answer within 6 units.
    EXPECT_EQ(Room().GetSelectMobAttckPositon(kField, std::array{near->m_iSeqID}, 6), twin);
    EXPECT_EQ(Room().iSelectIndex, near->m_iSeqID) << "a search by range leaves her target alone";
    EXPECT_FALSE(Room().GetSelectMobAttckPositon(kField, {}, 2.9f));
    // With the last argument true, neither the height of 9 nor the range of 2.9 keeps near from
    // being found.
    EXPECT_EQ(Room().GetSelectMobAttckPositon(kField + kUp * 9.f, {}, 2.9f, true), near);
    EXPECT_EQ(Room().GetHealMob(), twin);

    User().Add_Skill(Table_Skill::Instance()->Row(eSkill::a029_SmartTargeting));
    Place("Water", kField - kForward);
    // With the skill, the weaker twin is preferred to near at the same distance. The water between
    // doesn't block the sight.
    EXPECT_EQ(Room().GetSelectMobAttckPositon(kField), twin);
    Place("Wall", kField - kForward);
    Place("Wall", kField + kForward);
    // The walls hide both close monsters, so the one 30 units away is chosen in spite of its
    // distance.
    EXPECT_EQ(Room().GetSelectMobAttckPositon(kField), far);
}

TEST_F(RoomTest, ThePortalOpensAheadOfHerElseBehindHerElseOverHer) {
    const struct {
        std::vector<float> walls;
        // The portal goes 1.6 ahead of her. A wall at 1.2 is in the way of that and sends it to
        // -1.6; with a wall on both sides it opens at 0, right over her.
        float z;
    } cases[] = {{{}, 1.6f}, {{1.2f}, -1.6f}, {{1.2f, -1.2f}, 0}};
    for (const auto& [walls, z] : cases) {
        StartRun(driver, {.stage = 1});
        Heroine().Owner().SetPosition(kField);
        for (const float wall : walls) Place("Wall", kField + kForward * wall);
        ClearRoom();
        EXPECT_THAT(Room().goPortal->Position(), IsNear({kField.x, 2.53f, z}));
    }
}

TEST_F(RoomTest, LootWaitsOnTheFloorThenFliesToHerAndTakesItsLabelWithIt) {
    StartRun(driver, {.skills = {kIdleSkill}});
    ObjectPoolMgr& pools = *ObjectPoolMgr::Instance();
    const Ref<Object> heroine = Heroine().Owner();
    const Ref<Object> coin = pools.DropCoin({3, 0, 3}, heroine, 0, 7)->Owner();
    for (const eGoods goods : {eGoods::a05_Item, eGoods::a10_Scroll3}) {
        const Ref<Object> pickUp = pools.CreateItemEffect({-3, 0, 1});
        pickUp->Get<HommingTarget>()->Set_DropEffect(
            {._goods = goods, ._equipType = eEquipType::b01_Armor, .goTarget = heroine});
        pools.CreateItem()->Get<DropItemUI>()->Set(goods, "item_b01_Armor1", pickUp);
    }
    driver.Wait(3);
    // All three pick-ups, the coin included, still lie there after 3 seconds: nothing flies before
    // StartMoneyEffect.
    EXPECT_EQ(Scenes::FindAll<HommingTarget>().size(), 3u);

    pools.StartMoneyEffect();
    driver.Wait(2);
    const ChapterServerData& loot = User().Get_GetItemInfo();
    EXPECT_EQ(loot.GoldPerMob, 7);
    EXPECT_THAT(loot.list_Item, ElementsAre(eEquipType::b01_Armor));
    // Scroll3 is counted at index 2, as the array starts from 0.
    EXPECT_THAT(loot.arr_MaxScroll, ElementsAre(0, 0, 1, 0, 0));
    EXPECT_THAT(Scenes::FindAll<DropItemUI>(), testing::IsEmpty());
    EXPECT_THAT(driver.Texts(), testing::Contains("7"));
    // The collected coin is back in the pool, so asking for one yields the same object.
    EXPECT_EQ(pools.CrateMoney(), coin);
}

TEST_F(RoomTest, AShotIsReusedOnlyOnceItHasHiddenAndOnlyForItsOwnKind) {
    StartRun(driver, {.skills = {kIdleSkill}});
    ObjectPoolMgr& pools = *ObjectPoolMgr::Instance();
    const Ref<Object> first = pools.CrateLineObject(eWeapon::Wand), second = pools.CrateLineObject(eWeapon::Wand);
    EXPECT_NE(first, second);
    pools.AllOffWeaponObject();
    // Both wand shots are hidden and free by now, yet another weapon must not get either of them.
    EXPECT_THAT(pools.CrateLineObject(eWeapon::LSword2), testing::Not(testing::AnyOf(first, second)));
    EXPECT_EQ(pools.CrateLineObject(eWeapon::Wand), first);
    // The first shot is in use again, so the next free one of its kind follows.
    EXPECT_EQ(pools.CrateLineObject(eWeapon::Wand), second);
}

}  // namespace
}  // namespace ql
