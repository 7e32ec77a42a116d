/*
 * Checks worn and unworn equipment through the item table: the stats of single items, the user's
 * totals, the conditions for upgrading and combining, the slots kept in the settings and the limit
 * of the bag. The tests build their bag with Add, which leaves an item unworn unless a saved slot
 * claims it, or with Wear, which also equips it.
 */
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Skill.h"
#include "platform/storage/Settings.h"
#include "support/ClientTest.h"

namespace ql {
namespace {

using enum eEquipType;
using enum eGrade;
using Slot = eRootEquipType;

class EquipmentTest : public ClientTest {
protected:
    EquipmentTest() { TableBase::Instance(); }

    static Table_Equip& Items() { return *Table_Equip::Instance(); }
    static ItemRef Add(eEquipType type, eGrade grade, int level = 1) {
        // The sequence number is the bag's size plus one, so items added to an empty bag are
        // numbered 1, 2, 3 and so on. Two tests below count on these numbers.
        return Items().Add_Item(std::ssize(Items().list_MyData) + 1, type, grade, level);
    }
    static void Wear(eEquipType type, eGrade grade, int level = 1) {
        Items().UnEquipAndEquip(*Add(type, grade, level));
    }
};

TEST_F(EquipmentTest, StatsFollowTypeGradeAndLevel) {
    EXPECT_EQ(Add(a01_Weapon, a02_Rare, 10)->Attack, 136);
    EXPECT_EQ(Add(a04_Weapon, a06_Legend, 0)->Attack, 300);
    EXPECT_EQ(Add(b01_Armor, a01_Normal)->HP, 166);
    EXPECT_EQ(Add(c01_Helmet, a04_Epic, 10)->HP, 190);
    EXPECT_EQ(Add(e01_Ring, a01_Normal)->Attack, 23);
    EXPECT_EQ(Add(c02_Helmet, a02_Rare)->Get_ItemStat(true),
              "HP +66([00FF00]+6[-])\n" + Localize("ItemOption1Helmet2") + "\nHP +5%");
}

TEST_F(EquipmentTest, TotalsCountWhatIsWornWithItsGradesBonus) {
    // Known base values make the totals traceable: 30 plus the 136 of the Rare weapon at level 10
    // gives 166. The Legend armor is added but not worn, so it leaves the attack at 30.
    Table_Skill::Instance()->Row(eSkill::b002_Attack).Value1 = 30;
    Table_Skill::Instance()->Row(eSkill::b001_HP).Value1 = 100;
    Add(b04_Armor, a06_Legend);
    EXPECT_EQ(User().Get_UserTotalAttack(), 30);
    Wear(a01_Weapon, a02_Rare, 10);
    EXPECT_EQ(User().Get_UserTotalAttack(), 166);
    Wear(a01_Weapon, a03_Unique, 7);
    EXPECT_EQ(User().Get_UserTotalAttack(), 172);
    Wear(b01_Armor, a01_Normal);
    Wear(c01_Helmet, a02_Rare);
    // This equals (100 + 166 + 66) * 1.05 = 348.6 without its fraction, taking the 66 and the 5%
    // that the test above shows for a Rare helmet.
    EXPECT_EQ(User().Get_UserTotalHP(), 348);
    Wear(b01_Armor, a03_Unique);
    Wear(d01_Amulet, a01_Normal);
    EXPECT_EQ(User().Get_UserTotalHP(), 688);
}

TEST_F(EquipmentTest, AnUpgradeNeedsItsScrollsItsGoldAndRoomToGrow) {
    const struct {
        int level, scrolls, gold;
        // At level 3, five scrolls and 600 gold are just enough; the next two cases each fall one
        // short. At level 20 no amount helps.
        bool possible;
    } cases[] = {{3, 5, 600, true}, {3, 4, 600, false}, {3, 5, 599, false}, {20, 99, 99999, false}};
    for (const auto& [level, scrolls, gold, possible] : cases) {
        User().dic_ScrollInfo = {{"Scroll_4", scrolls}};
        User().dic_Currency = {{"GO", gold}};
        const KXUtil::UpgradeCheck check = KXUtil::Check_ItemUpgrade(Add(e02_Ring, a01_Normal, level));
        EXPECT_EQ(check.possible, possible);
        EXPECT_EQ(check.maxLevelCheck, level == 20);
    }
}

TEST_F(EquipmentTest, OnlyThreeAlikeBelowLegendCanBeCombined) {
    for (int i = 0; i < 3; ++i) {
        Add(b02_Armor, a03_Unique);
        Add(b02_Armor, a06_Legend);
        // Round i adds the numbers 3i+1 to 3i+3. The Unique armors are thus 1, 4 and 7. The
        // Legends 2, 5 and 8 are alike but too high, and of the Rares 3, 6 and 9 the last is of
        // another type.
        Add(i < 2 ? b02_Armor : b03_Armor, a02_Rare);
    }
    std::vector<int64_t> candidates;
    for (const ItemRef& item : Items().Get_DuplicateList()) candidates.push_back(item->Seq);
    EXPECT_THAT(candidates, testing::ElementsAre(1, 4, 7));
}

TEST_F(EquipmentTest, SlotsOutliveARestartButNeverTakeAnItemOfAnotherKind) {
    Wear(c01_Helmet, a01_Normal);
    Wear(c02_Helmet, a01_Normal);
    Items().UnEquipAndEquip(*Add(e01_Ring, a01_Normal), Slot::a05_Ring_Left);
    // As when the account is started afresh under the old settings.
    Settings::SetString("a01_Weapon", "4");
    driver.Restart();
    TableBase::Instance();
    // The new bag numbers from 1 again. The helmet slot remembers 2, as the second helmet replaced
    // the first, and the left ring slot remembers 3. The weapon slot now names 4, which turns out
    // to be an armor and must stay unworn.
    EXPECT_EQ(Add(c01_Helmet, a01_Normal)->IsEquip, Slot::None);
    EXPECT_EQ(Add(c02_Helmet, a01_Normal)->IsEquip, Slot::a03_Helmet);
    EXPECT_EQ(Add(e01_Ring, a01_Normal)->IsEquip, Slot::a05_Ring_Left);
    EXPECT_EQ(Add(b01_Armor, a01_Normal)->IsEquip, Slot::None);
}

TEST_F(EquipmentTest, AFullBagSaysSo) {
    while (Items().CanGetItem()) Add(a01_Weapon, a01_Normal);
    driver.Wait(kSettle);
    EXPECT_EQ(Items().list_MyData.size(), 250u);
    EXPECT_TRUE(Tells("NotEnoughInventory"));
}

}  // namespace
}  // namespace ql
