/*
 * Plays the lobby's two skill pages by taps and waits, with answers delayed or spoiled where a
 * test asks for it. A test enters with an account arranged to suit it, presses a tab and a button,
 * and compares the screen with the account that the back end holds. The roulette takes time, so a
 * result shows up later than the press that caused it, and the moment of looking matters as much
 * as the value.
 */
#include "data/tables/Table_Skill.h"
#include "framework/screens/DontTouch.h"
#include "lobby/LobbyTest.h"
#include "lobby/skills/SkillPopup.h"
#include "platform/scene/Scenes.h"

namespace ql {

class SkillPagesTest : public LobbyTest {
protected:
    // The best chapter has to be 2 here, because with a new account the page only shows that
    // enchanting is locked.
    void OpenEnchantPage(int gold) {
        Enter([gold](Account& account) {
            account.gold = gold;
            account.progress.BestChapter = 2;
        });
        Press("Sprite_ES");
    }
    static bool IsBlocked() { return DontTouch::Instance()->Owner().IsActive(); }
    static int LitCards(const char* grid) {
        return std::ranges::count_if(Part(grid).Children(),
                                     [](Ref<Object> card) { return card->Find("Selected")->IsActive(); });
    }
    // The client's skill table keeps the level of a passive skill in Level and that of an enchant
    // in OutGameLv. Both are compared with the account, row by row, so a level raised on one side
    // alone fails under the name of its skill.
    static void ExpectLevelsInStep() {
        const Account account = Held();
        for (const SkillData& row : Table_Skill::Instance()->Get_AllSkillData()) {
            EXPECT_EQ(row.Passive ? row.Level : row.OutGameLv, account.SkillLevel(row.SkillID)) << row.Name;
        }
        ExpectInStep();
    }
};

TEST_F(SkillPagesTest, ALevelUpSpinsTheRouletteAndUsesUpTheAccountLevel) {
    Enter();
    Press("Sprite_PS");
    Press("LevelUp");
    EXPECT_TRUE(IsBlocked());
    EXPECT_EQ(LitCards("~04_PassiveSkill/Cards"), 1);
    EXPECT_EQ(Table_Skill::Instance()->Get_PassiveSkillLvUpCount(), 0) << "the result is still a secret";

    // Input comes back once the roulette has stopped, and the table is filled in by then. The
    // first passive level costs 300, which leaves 200 of the 500 gold that a new account has.
    ASSERT_TRUE(driver.WaitUntil([] { return !IsBlocked(); }, 3));
    EXPECT_EQ(Held().gold, 200);
    ExpectLevelsInStep();
    EXPECT_TRUE(driver.Shows("Lv.1"));
    EXPECT_TRUE(Tells("EnchantEnableAfterLevelup"));
    // An account at its first level has room for one passive level, so the button and the badge go
    // out together.
    EXPECT_FALSE(driver.CanTap("LevelUp"));
    EXPECT_FALSE(IsShown("~Sprite_PS/Badge"));
}

TEST_F(SkillPagesTest, AFailureStopsTheRouletteAndTheEffect) {
    OpenEnchantPage(5000);
    for (const Fault::Kind kind : {Fault::Kind::Garble, Fault::Kind::LoseRequest}) {
        Arrange("SkillLevelUp", {.kind = kind, .reply = R"({"error": "-1"})"});
        Arrange("PSkillLevelUp", {.kind = kind, .reply = R"({"error": "-1"})"});
        for (const auto& [tab, button] : {std::pair("Sprite_ES", "Foot/Enchant"), {"Sprite_PS", "LevelUp"}}) {
            Press(tab);
            Press(button);
            // Input must come back after a failure too, otherwise the lobby would stay blocked for
            // good.
            ASSERT_TRUE(driver.WaitUntil([] { return !IsBlocked(); }));
            Back();
            EXPECT_EQ(LitCards("~04_PassiveSkill/Cards"), 0);
            EXPECT_FALSE(Scenes::Find("SkillEnchantEffect(Clone)"));
        }
    }
    // Whatever the client showed meanwhile, four failed attempts must leave the table and the
    // account agreeing.
    ExpectLevelsInStep();
}

TEST_F(SkillPagesTest, EnchantingIsLockedInTheFirstChapter) {
    // Gold is plentiful, so the chapter is the one thing that can hold the button back.
    Enter([](Account& account) { account.gold = 5000; });
    Press("Sprite_ES");
    EXPECT_TRUE(Tells("EnchantLocked"));
    EXPECT_FALSE(driver.CanTap("Foot/Enchant"));
}

TEST_F(SkillPagesTest, AnEnchantMarksItsCardAndRaisesThePrice) {
    OpenEnchantPage(5000);
    Press("Foot/Enchant");
    // The drawn card is lit for a short while: it is marked 2.2 seconds after the press and dark
    // again one second later.
    driver.Wait(2.2);
    EXPECT_EQ(LitCards("~05_EnchantSkill/~Grid"), 1);
    driver.Wait(1);
    EXPECT_EQ(LitCards("~05_EnchantSkill/~Grid"), 0);
    EXPECT_TRUE(driver.Shows("Lv.1")) << "the list has scrolled to it";
    // An enchant costs 1000 plus 250 for each enchant level already held, so the second one costs
    // 1000 + 250 = 1250.
    EXPECT_EQ(TextOf("~05_EnchantSkill/~Price"), "1250");
    ExpectLevelsInStep();

    Press("EnchantCard");
    EXPECT_TRUE(Tells("SkillNext"));
    Press("Body/Close");
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(SkillPagesTest, AnEnchantThatIsAnsweredAfterTheTimeOutStillCounts) {
    OpenEnchantPage(5000);
    // The answer arrives after 12 seconds and the test looks after 16. The raised price proves
    // that the late answer was still taken in.
    Arrange("SkillLevelUp", {.kind = Fault::Kind::Delay, .seconds = 12});
    Press("Foot/Enchant");
    driver.Wait(16);
    EXPECT_EQ(TextOf("~05_EnchantSkill/~Price"), "1250");
}

TEST_F(SkillPagesTest, AQuickSecondEnchantIsCheckedAgainstTheNewPrice) {
    // The first enchant leaves 2100 - 1000 = 1100 gold. That would cover the old price again but
    // not the new one of 1250, so the second press must send no request and lead to the shop
    // instead.
    OpenEnchantPage(2100);
    Press("Foot/Enchant");
    driver.Wait(kSettle);
    Press("Foot/Enchant");
    EXPECT_EQ(Sent("SkillLevelUp"), 1);
    Press("Body/OK");
    EXPECT_EQ(Tab(), "shop");
}

TEST_F(SkillPagesTest, DescriptionsGiveTheFiguresOfThisLevelAndTheNext) {
    Enter();
    using enum eSkill;
    const struct {
        eSkill skill;
        bool next;
        std::string figures;
    } cases[] = {{a016_Rebound, false, Localize("SkillDetailDesc19", 3)},
                 {a016_Rebound, true, Localize("SkillDetailDesc19", 4)},
                 {a001_Multishot, false, Localize("SkillDetailDesc01", 40)},
                 {a009_Pury_LowHP, true, Localize("SkillDetailDesc07", 30, 90)},
                 {a021_Blaze, false, Localize("SkillDetailDesc12", 0.2, 50)},
                 {a037_BloodRevenge, false, Localize("SkillDetailDesc22", -50, -40)},
                 {a060_LongRangeMonsterHunter, true, Localize("SkillDetailDesc39", 60)},
                 {a063_LongRangeMonsterImmunizer, false, Localize("SkillDetailDesc42", 90)},
                 {a029_SmartTargeting, false, ""}};
    // One row serves all the cases, so the differing figures come from the skill's id alone. The
    // row is at level 2 of 3: a case with next set describes level 3, the others level 2.
    SkillData row{.Desc = "OK", .Value1 = 0.3f, .Value2 = 0.6f, .Value4 = 0.1f, .MaxLv = 3, .OutGameLv = 2};
    for (const auto& [skill, next, figures] : cases) {
        row.SkillID = skill;
        EXPECT_EQ(SkillPopup::Get_DescWithValue(row, next), "OK\n\n" + figures);
    }
    // At the highest level there is no next one to give figures for, so the text says so instead.
    row.OutGameLv = 3;
    EXPECT_EQ(SkillPopup::Get_DescWithValue(row, true), "OK\n\nMax");
}

}  // namespace ql
