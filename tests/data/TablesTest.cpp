/*
 * Checks the game's data tables, both the rows that ship with the game and the reader that fills
 * them. The first tests walk the shipped rows and follow their references to texts, icons and shop
 * articles. Others feed small JSON texts to ReadTable to see what it accepts, reports or throws.
 * The rest look at what is picked from the tables: the next chapter reward, the skills offered in
 * a run, the bonus choice and a monster that is missing.
 */
#include "data/records/Offers.h"
#include "data/tables/Table_Attendance.h"
#include "data/tables/Table_ChapterInfo.h"
#include "data/tables/Table_ChapterReward.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_MonsterInfo.h"
#include "data/tables/Table_Player.h"
#include "data/tables/Table_Shop.h"
#include "data/tables/Table_Skill.h"
#include "platform/ui/widgets/Sprite.h"
#include "support/ClientTest.h"

namespace ql {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TablesTest : public ClientTest {
protected:
    TablesTest() { TableBase::Instance(); }

    static std::vector<eSkill> Ids(const std::vector<SkillData*>& rows) {
        std::vector<eSkill> ids;
        for (const SkillData* row : rows) ids.push_back(row->SkillID);
        return ids;
    }
    // The key is printed on failure, since one call checks several.
    static void ExpectTexts(std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) EXPECT_TRUE(Localization::Has(key)) << key;
    }
};

TEST_F(TablesTest, TheShippedRowsAreCompleteAndNameWhatExists) {
    Table_Skill& skills = *Table_Skill::Instance();
    ASSERT_EQ(skills.list_skilldata.size(), static_cast<size_t>(eSkill::Max));
    for (int id = 0; const SkillData& row : skills.list_skilldata) {
        // Rows must stand in the order of the enumeration without gaps, so that a skill's value is
        // also its index. The passive skills are those from b001_HP on.
        EXPECT_EQ(row.SkillID, static_cast<eSkill>(id++));
        EXPECT_EQ(row.Passive, row.SkillID >= eSkill::b001_HP);
        EXPECT_TRUE(Sprite::Exists(row.Icon)) << row.Icon;
        ExpectTexts({row.Name, row.Desc});
    }
    EXPECT_EQ(User().Get_UserTotalHP(), User().InGameHP) << "the first run starts without the lobby's reset";

    ASSERT_EQ(Table_Equip::Instance()->list_allFileData.size(), 21u);
    // Each item is a copy, so raising its grade leaves the table as it was.
    for (EquipData item : Table_Equip::Instance()->list_allFileData) {
        item.Grade = eGrade::a06_Legend;
        EXPECT_TRUE(Sprite::Exists(item.Get_ItemIcon())) << item.Get_ItemIcon();
        // A text that still contains ItemOption is a key for which no translation was put in.
        EXPECT_THAT(item.Get_ItemStat(false), Not(testing::HasSubstr("ItemOption")));
        ExpectTexts({item.ItemName, item.ItemDescription});
    }
    for (int number = 0; const PlayerData& heroine : Table_Player::Instance()->list_PlayerData) {
        EXPECT_EQ(heroine.Player, ++number);
        // The currency and the package must agree in both directions: a heroine bought with RM is
        // a heroine package, and one bought otherwise is not. An InApp of 0 stands for no shop
        // article; any other number has to lead to a row of the shop.
        EXPECT_EQ(heroine.Buy == eCurrencyType::RM, Offers::IsHeroinePackage(heroine.InApp));
        EXPECT_TRUE(heroine.InApp == 0 || Table_Shop::Instance()->Get_ShopData(heroine.InApp));
        ExpectTexts({heroine.Name, heroine.Desc, heroine.SkillInfo});
    }
    std::vector<int> stages;
    for (const ChapterInfoData& chapter : Table_ChapterInfo::Instance()->list_ChapterInfoData) {
        stages.push_back(chapter.MaxStage);
        ExpectTexts({chapter.Name, chapter.Desc});
    }
    EXPECT_THAT(stages, ElementsAre(50, 50, 10, 50, 50));
    EXPECT_EQ(Table_Attendance::Instance()->list_AttendanceData.size(), 15u);
}

TEST_F(TablesTest, EachChapterRewardLeadsToTheNextAndTheLastToTheFirst) {
    const Table_ChapterReward& table = *Table_ChapterReward::Instance();
    ChapterStageData& progress = User().ChapterStageInfo;
    for (const ChapterRewardData& row : table.list_ChapterRewardData) {
        // The addresses are compared, so it has to be this very row and not one with equal values.
        // In the first round the progress is still that of a fresh user, which must lead to the
        // first row; each later round starts from the reward noted just before.
        ASSERT_EQ(&table.Get_TargetChapterStage(), &row);
        progress = {.RewardChapter = row.Chapter, .RewardStage = row.Stage};
    }
    EXPECT_EQ(&table.Get_TargetChapterStage(), &table.list_ChapterRewardData.front());
}

TEST_F(TablesTest, CellsAreReadByTheirTextAndAMissingColumnIsReported) {
    std::vector<AttendanceData> days;
    // The first row has a number in quotes and a goods name with a stray space, and both are still
    // read. In the second, the unknown name Key falls back to a01_Money_GO, and the missing Amount
    // becomes 0 and is reported once.
    ReadTable({"days", R"({"table_attendance": [{"Day": "3", "Goods": "a 03_Key1", "Amount": 2},
                                                 {"Day": 4, "Goods": "Key"}]})"},
              days);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(std::tie(days[0].Day, days[0].Goods), std::tuple(3, eGoods::a03_Key1));
    EXPECT_EQ(std::tie(days[1].Amount, days[1].Goods), std::tuple(0, eGoods::a01_Money_GO));
    EXPECT_THAT(TakeErrors(), ElementsAre("days 파일에는 Amount 가 없습니다. 확인 바랍니다."));
}

TEST_F(TablesTest, AnotherVersionGivesNoRowsAndAMalformedTextKeepsThoseBeforeIt) {
    // Reads one good row, for level 1, followed by the given one, and returns what was read even
    // when the reader throws. The version is inserted as it stands, so it can be a number or a
    // quoted string. Doubled braces are how fmt writes a single one.
    const auto levelsRead = [](const char* version, const char* secondRow, bool throws) {
        UserLevels levels;
        const TableText text{
            "levels", fmt::format(R"({{"version": {}, "table_userlevel": [{{"Level": 1, "NeedExp": 100}}, {}]}})",
                                  version, secondRow)};
        if (throws) {
            EXPECT_ANY_THROW(ReadTable(text, levels)) << text.json;
        } else {
            ReadTable(text, levels);
        }
        return levels;
    };
    // Version 2 is passed over quietly, before the malformed second row could throw. A version in
    // quotes throws before any row is kept.
    EXPECT_EQ(levelsRead("2", "7", false).size(), 0u);
    EXPECT_EQ(levelsRead("\"1\"", "7", true).size(), 0u);
    // Not an object, a level that is already there, and a fraction where a whole number belongs:
    // each throws, but the first row stays.
    for (const char* row : {"7", R"({"Level": 1, "NeedExp": 5})", R"({"Level": 2, "NeedExp": 1.5})"}) {
        EXPECT_EQ(levelsRead("1", row, true).size(), 1u);
    }
    const UserLevels levels = levelsRead("1", R"({"Level": 2, "NeedExp": 300})", false);
    // Level 1 needs 100, so 99 is still level 1 and exactly 100 is level 2. At 300 the level stays
    // 2, because the table has no higher one.
    for (const auto& [exp, level] : {std::pair(99, 1), {100, 2}, {300, 2}}) EXPECT_EQ(LevelAtExp(levels, exp), level);
}

TEST_F(TablesTest, ARunIsOfferedWhatItsChapterUnlocksAndItHasRoomFor) {
    Table_Skill& skills = *Table_Skill::Instance();
    const size_t inFirstChapter = skills.Get_RealAllSkillData().size();
    User().ChapterStageInfo.SelectChapter = 5;
    // Chapter 5 unlocks more skills than the chapter selected at the start.
    EXPECT_LT(inFirstChapter, skills.Get_RealAllSkillData().size());
    EXPECT_THAT(Ids(skills.Get_RealAllSkillData()), Not(Contains(eSkill::a025_ExtraLife)));

    SkillData& shield = skills.Row(eSkill::a015_Iinvincibility);
    // Picked as often as its InGame allows, the skill has no room left and must drop out of the
    // offer.
    for (int pick = 0; pick < shield.InGame; ++pick) User().Add_Skill(shield);
    shield.fMaxTime1 = 0;
    skills.Set_PassiveSkill(eSkill::b001_HP, 2);
    EXPECT_THAT(Ids(skills.Get_RealAllSkillData()), Not(Contains(shield.SkillID)));
    // A new run forgets the picks and restores fMaxTime1 from Value1, but keeps the two levels of
    // the passive skill.
    User().Init_Skill();
    EXPECT_THAT(Ids(skills.Get_RealAllSkillData()), Contains(shield.SkillID));
    EXPECT_EQ(shield.fMaxTime1, shield.Value1);
    EXPECT_EQ(skills.Get_PassiveSkillLvUpCount(), 2);
}

TEST_F(TablesTest, ABonusIsTheHealAndTwoOfEightImprovements) {
    std::set<eSkill> seen;
    // If the draw is even, a given improvement is missing from one draw with a chance of 3 in 4,
    // and from all hundred with practically none. The comparison at the end can therefore demand
    // the whole set, and also catches a skill that does not belong to it.
    for (int i = 0; i < 100; ++i) {
        const std::vector<eSkill> bonus = Ids(Table_Skill::Instance()->Get_RealBounsSkillData());
        ASSERT_EQ(bonus.size(), 3u);
        EXPECT_THAT(bonus, Contains(eSkill::a028_NowHeal));
        seen.insert(bonus.begin(), bonus.end());
    }
    using enum eSkill;
    const std::set<eSkill> kOffered{a028_NowHeal,  // and the eight improvements
                                    a004_DamageUP_100,
                                    a005_DamageUP_50,
                                    a007_CriticalChanceUP_10,
                                    a008_CriticalDamageUP_20,
                                    a006_AttackSpeedUP_20Per,
                                    a027_WeaponSpeedUp,
                                    a012_MaxHPUP_20Per,
                                    a013_HealUP};
    EXPECT_EQ(seen, kOffered);
}

TEST_F(TablesTest, AMissingMonsterIsToldInThePopup) {
    // The lookup returns nothing instead of throwing, and the popup names the number that was
    // asked for.
    EXPECT_FALSE(Table_MonsterInfo::Instance()->Get_MonsterBaseData(999999));
    driver.Wait(kSettle);
    EXPECT_TRUE(driver.Shows("몬스터 정보가 테이블에 없습니다. 999999"));
}

}  // namespace
}  // namespace ql
