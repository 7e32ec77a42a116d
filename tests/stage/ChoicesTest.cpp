/*
 * Plays through the moments of a run when the player chooses a skill: at the start, after a
 * cleared room, as a bonus and at the roulette. The tests shape the offer beforehand, by changing
 * the server's list, storing an offer or using up skills, then compare the cards shown with what
 * Pick adds. Where nothing is left to choose, the joystick has to come back, or the run would be
 * stuck.
 */
#include <set>

#include "framework/behaviours/UIDragScrollView_Ex.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "stage/RunTest.h"
#include "stage/choices/Boss_SkillSelectCard.h"

namespace ql {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::SizeIs;

class ChoicesTest : public RunTest {
protected:
    // Returns a reference, so resizing the list in a test changes what the next offer is made
    // from.
    static std::vector<eSkill>& StartSkills() { return Server().m_ChapterServerData.list_SkillIndex; }
    static void OpenChoice() {
        Hud().AddSkillCount();
        Hud().Set_SelectSkill();
    }
    static void ExhaustAllBut(std::vector<eSkill> kept) {
        for (SkillData* row : Table_Skill::Instance()->Get_RealAllSkillData()) {
            // A skill whose Level has reached InGame is no longer offered. The rows are pointers
            // into the table, so this takes them out of the pool itself.
            if (!std::ranges::count(kept, row->SkillID)) row->Level = row->InGame;
        }
    }
};

TEST_F(ChoicesTest, TheStartRoomOffersTheServersSkillsTwiceOverToTheHeroineWithThatGift) {
    constexpr int kLuna = 7;
    // The inner assignment selects the heroine, and its value then goes into the set of owned
    // ones. This has to be done before the run starts.
    Edit([](Account& account) { account.heroines.insert(account.selectedHeroine = kLuna); });
    StartRun(driver, {});
    EXPECT_THAT(Offer(), ElementsAreArray(&StartSkills().at(3), 3));
    driver.Back();
    EXPECT_FALSE(Tells("PauseTitle")) << "no pause over a choice";
    Pick();
    // The list is dealt in threes from the back: entries 3 to 5 first, then 0 to 2. Pick takes the
    // last card of an offer, which gives entries 5 and 2.
    EXPECT_THAT(Offer(), ElementsAreArray(&StartSkills().at(0), 3));
    Pick();
    EXPECT_THAT(User().Get_MySkills(),
                ElementsAre(testing::Key(StartSkills().at(5)), testing::Key(StartSkills().at(2))));
    EXPECT_TRUE(Hud().IsJoystickShown());
}

TEST_F(ChoicesTest, AShortGrantIsMadeUpFromThePoolOrSkipped) {
    StartRun(driver, {.skills = {kIdleSkill}});
    StartSkills().resize(4);
    OpenChoice();
    // Four entries aren't enough for two groups of three. The fourth must still be offered, and
    // the pool fills the remaining places.
    EXPECT_THAT(Offer(), testing::AllOf(SizeIs(3), Contains(StartSkills().at(3))));
    Pick();

    StartSkills().resize(2);
    OpenChoice();
    // With two entries the choice is skipped altogether instead of being filled up.
    EXPECT_THAT(Offer(), IsEmpty());
    EXPECT_TRUE(Hud().IsJoystickShown());
}

TEST_F(ChoicesTest, AnOfferIsKeptForItsRoomAndForgottenInTheNext) {
    StartRun(driver, {.stage = 1});
    // The numbers are positions in the skill pool, kept in the order of the cards. They have to be
    // stored before the room is cleared, because that opens the offer.
    KXUtil::Save_SelectSkills({4, 0, 7});
    ClearRoom(1);
    const std::vector<SkillData*> pool = Table_Skill::Instance()->Get_RealAllSkillData();
    EXPECT_THAT(Offer(), ElementsAre(pool.at(4)->SkillID, pool.at(0)->SkillID, pool.at(7)->SkillID));
    EXPECT_FALSE(driver.CanTap("IngameSkillCard")) << "a finger that is still dodging mustn't pick";
    Pick();
    EXPECT_EQ(pool.at(7)->Level, 1);
    EXPECT_TRUE(ComesToTell(pool.at(7)->Desc));
    // Picking doesn't erase the stored offer; going through the portal does.
    EXPECT_EQ(KXUtil::Load_SelectSKills(), "4/0/7");
    EnterPortal(driver);
    EXPECT_EQ(KXUtil::Load_SelectSKills(), "");
}

TEST_F(ChoicesTest, ADwindlingPoolShowsWhatItHas) {
    using enum eSkill;
    StartRun(driver, {.stage = 1});
    KXUtil::Save_SelectSkills({4, 0, 7});
    // The stored offer names three skills, but just two can still be taken, so it can't be shown
    // as it was saved.
    ExhaustAllBut({a001_Multishot, a005_DamageUP_50});
    ClearRoom(1);
    EXPECT_THAT(Offer(), testing::UnorderedElementsAre(a001_Multishot, a005_DamageUP_50));
    Pick();

    ExhaustAllBut({});
    OpenChoice();
    EXPECT_THAT(Offer(), IsEmpty());
    EXPECT_TRUE(Hud().IsJoystickShown());
}

TEST_F(ChoicesTest, EverySkillIsLegibleOnItsCardInEveryLanguage) {
    StartRun(driver, {});
    const Ref<IngameSkillCard> card = Scenes::FindFirst<IngameSkillCard>();
    for (const char* language : Localization::kLanguages) {
        Localization::SetLanguage(language);
        for (SkillData& skill : Table_Skill::Instance()->Get_AllSkillData()) {
            if (skill.Passive) continue;
            card->Set(&skill);
            for (const Ref<Label> label : card->Owner().GetAllInChildren<Label>()) {
                EXPECT_GE(label->FittedFontSize(), 20) << label->Text();
                // A brace left in the text would be a placeholder that was never filled in.
                EXPECT_EQ(label->Text().find('{'), std::string::npos) << label->Text();
            }
        }
    }
}

TEST_F(ChoicesTest, TheBonusWaitsForTheLevelUps) {
    StartRun(driver, {.stage = 5});
    ClearRoom(2);
    // Clearing the room yields two level-ups here. The bonus title must stay away until both have
    // been picked.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Tells("BonusTitle"));
        Pick();
    }
    ASSERT_TRUE(ComesToTell("BonusTitle"));
    EXPECT_THAT(Offer(), testing::AllOf(SizeIs(3), Contains(eSkill::a028_NowHeal)));
    EXPECT_FALSE(Hud().IsJoystickShown());
    Pick();
    EXPECT_THAT(Offer(), IsEmpty());
    EXPECT_TRUE(Hud().IsJoystickShown());
}

TEST_F(ChoicesTest, ItsCardsDropTheDragRouterThatTheLobbysListsUse) {
    StartRun(driver, {.stage = 5});
    ClearRoom(2);
    for (const bool bonus : {false, false, true}) {
        // The cards need a moment before they can be tapped, and the search for drag routers is
        // meant for cards in that state.
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("IngameSkillCard"); }));
        EXPECT_EQ(Tells("BonusTitle"), bonus);
        EXPECT_THAT(Scenes::FindAll<UIDragScrollView_Ex>(), IsEmpty());
        Pick();
    }
}

TEST_F(ChoicesTest, TheRoulettePaysThePrizeWhereItsLightStopsOnce) {
    StartRun(driver, {.skills = {kIdleSkill}});
    const auto picks = [] {
        int sum = 0;
        for (const auto& [id, row] : User().Get_MySkills()) sum += row->Level;
        return sum;
    };
    const auto litIcon = [] {
        for (const auto card : Scenes::FindAll<Boss_SkillSelectCard>()) {
            if (card->Owner().Find("Light")->IsActive()) return card->Owner().Find("Icon")->Get<Sprite>()->Name();
        }
        return std::string();
    };
    // Spins until the three kinds of prize have each come up, told apart by the first letter of
    // the icon's name: g for gold, S for SkillIcon, P for PSkillIcon.
    for (std::set<char> kindsWon; kindsWon.size() < 3;) {
        // The argument is a change, not a target: at 340 HP it is -240. Starting from 100 leaves
        // room for a healing prize to show.
        Heroine().SetHp(100 - Heroine().Get_HP(), false, nullptr, false);
        const int hp = Heroine().Get_HP(), gold = User().Get_GetItemInfo_Gold(), picksBefore = picks();
        Hud().Show_BossSelect();
        TapWhenThere("Start");
        // The second tap must not start another spin or pay twice; the exact differences below
        // would give it away.
        driver.Tap("Start");
        std::string prize;
        ASSERT_TRUE(driver.WaitUntil([&] {
            // The light moves on while this waits, so the last icon seen lit is the one it stopped
            // on. Empty answers are ignored to keep that name once the light is gone.
            if (!litIcon().empty()) prize = litIcon();
            return Hud().IsJoystickShown();
        }));
        driver.Wait(3);

        SCOPED_TRACE(prize);
        kindsWon.insert(prize.front());
        EXPECT_EQ(User().Get_GetItemInfo_Gold() - gold, prize == "gold" ? 100 : 0);
        EXPECT_EQ(picks() - picksBefore, prize.starts_with("SkillIcon") ? 1 : 0);
        if (prize == "PSkillIcon_04") {
            EXPECT_GE(Heroine().Get_HP() - hp, Heroine().Get_MaxHP() / 5);
        }
    }
}

}  // namespace
}  // namespace ql
