/*
 * Plays the lobby as a user would: turning pages by tab or swipe, scrolling lists, starting or
 * resuming a run, and watching badges, balances and the layout. The tests sign in with an edited
 * account, press or drag, wait for things to settle, and then compare the screen with the client's
 * data and the account on the server. ResumeTest begins with an interrupted run, and NotchTest
 * uses a tall screen.
 */
#include "lobby/LobbyTest.h"

#include <set>

#include "data/RunSave.h"
#include "data/tables/Table_Shop.h"
#include "lobby/chapters/Lobby_Stage.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Screen.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/ScrollView.h"
#include "stage/choices/IngameSkillCard.h"
#include "server/eScene.h"

namespace ql {

TEST_F(LobbyTest, TabsAndSwipesCentreAPageAndLightItsTab) {
    Enter();
    EXPECT_EQ(Tab(), "stage");
    // Each row holds the button's suffix, the tab's key and the page's object. The order jumps
    // across the row of pages and ends on the stage, where the swipe below has to begin.
    const std::tuple<const char*, const char*, const char*> pages[] = {
        {"Shop", "shop", "01_Shop"},     {"Option", "option", "06_Option"}, {"Equip", "equip", "02_Equip"},
        {"ES", "es", "05_EnchantSkill"}, {"PS", "ps", "04_PassiveSkill"},   {"Stage", "stage", "03_Stage"}};
    for (const auto& [tab, key, page] : pages) {
        Press(fmt::format("Sprite_{}", tab));
        driver.Wait(0.5);
        EXPECT_EQ(Tab(), key);
        EXPECT_TRUE(IsShown(fmt::format("~Sprite_{}/Lit", tab)));
        EXPECT_NEAR(Part(fmt::format("~{}", page)).Position().x, 0, 0.002f) << page;
    }

    Swipe({400, 400}, {100, 400});
    EXPECT_EQ(Tab(), "ps");
    EXPECT_FALSE(IsShown("~Sprite_Stage/Lit"));
    EXPECT_EQ(OpenScreens(), 0) << "the swipe began on the chapter's picture, but is no tap";
}

TEST_F(LobbyTest, AListScrollsOrThePagesTurnButNeverBoth) {
    Enter([](Account& account) { account.progress.BestChapter = 5; });
    Press("Sprite_ES");
    driver.Wait(0.5);
    const Object& list = Part("~05_EnchantSkill/List/Scroll/Grid");
    const float top = list.LocalPosition().y;

    // Mostly vertical, 100 across against 300 along the list, so the list takes the whole drag and
    // the page stays centred.
    Swipe({300, 600}, {200, 300});
    EXPECT_GT(list.LocalPosition().y, top + 300);
    EXPECT_NEAR(Part("~05_EnchantSkill").Position().x, 0, 0.002f);
    EXPECT_EQ(OpenScreens(), 0);

    // The list may still be gliding from the swipe. It has to rest before its position is noted,
    // or its own motion would look like a scroll by the next swipe.
    driver.Wait(2);
    const float scrolled = list.LocalPosition().y;
    // Now 350 across against 80 along, so the pages turn and the list stays within one unit.
    Swipe({450, 400}, {100, 480});
    EXPECT_EQ(Tab(), "option");
    EXPECT_NEAR(list.LocalPosition().y, scrolled, 1);
}

TEST_F(LobbyTest, PressingAListItemHoldsThePagesUntilADragGoesSideways) {
    Enter([](Account& account) { account.progress.BestChapter = 5; });
    Press("Sprite_ES");
    driver.Wait(0.5);
    const CenterOnChild& centering = *Part("Pages/Frame/Scroll/Content").Get<CenterOnChild>();
    const Object& page = Part("~05_EnchantSkill");
    const Object& list = Part("~05_EnchantSkill/List/Scroll/Grid");
    const float top = list.LocalPosition().y;
    // The frame lets the screen register the press before it is read. A failed ASSERT leaves only
    // this lambda and not the test, which then goes on with the failure recorded.
    const auto pressCard = [&](Vec2 point) {
        driver.Press(point);
        driver.Frame();
        const Ref<Widget> pressed = Screen::Current().Pressed();
        ASSERT_TRUE(pressed && pressed->Owner().GetInParents<IngameSkillCard>()) << "the finger is on a card";
    };

    // A short sideways drag lets the pages spring back; a card is pressed on the way.
    driver.Press({300, 600});
    driver.MoveTo({240, 600});
    // The finger rests before it lifts, so the release carries no speed and 60 units are too few
    // to turn the page.
    driver.Wait(0.3);
    driver.Release();
    driver.Wait(0.05);
    // The next press must land during the spring back; once the pages rest, this case would no
    // longer be tested.
    ASSERT_TRUE(Part("Pages/Frame/Scroll").Get<ScrollView>()->IsMoving());
    pressCard({300, 600});
    EXPECT_FALSE(centering.bCenterOn);
    // The first step, 4 across and 16 along, decides that the drag is vertical. The long step
    // after it then belongs to the list.
    driver.MoveTo({304, 584});
    driver.MoveTo({304, 400});
    driver.Wait(0.3);
    driver.Release();
    driver.Wait(1);
    EXPECT_FALSE(centering.bCenterOn) << "a vertical drag leaves the centring off";
    EXPECT_GT(list.LocalPosition().y, top + 100);
    EXPECT_NEAR(page.Position().x, 0, 0.002f) << "the spring back still ends on the page";
    EXPECT_EQ(Tab(), "es");

    const float scrolled = list.LocalPosition().y;
    pressCard({450, 600});
    EXPECT_FALSE(centering.bCenterOn);
    // 15 across and 3 along decides for the pages. Centring must be on again before the drag goes
    // further, or no page would be centred at its end.
    driver.MoveTo({435, 603});
    driver.Frame();
    EXPECT_TRUE(centering.bCenterOn) << "a drag that leads sideways turns it on again";
    driver.MoveTo({60, 603});
    driver.Wait(0.3);
    driver.Release();
    driver.Wait(1);
    EXPECT_EQ(Tab(), "option");
    EXPECT_NEAR(list.LocalPosition().y, scrolled, 1);
}

TEST_F(LobbyTest, ARunNeedsFiveEnergyAndStartsAfresh) {
    Enter([](Account& account) { account.energy = 4; });
    Press("Start");
    EXPECT_TRUE(Tells("NotEnoughEnergy"));
    EXPECT_EQ(Sent("StartGame"), 0);
    Back();

    // The first second may already have passed, so only the minutes are fixed. One point takes
    // twelve minutes to return, and skipping that time brings 4 up to 5.
    EXPECT_THAT(TextOf("TopBar/Energy/Time"), testing::MatchesRegex("11:[0-9][0-9]"));
    driver.Skip(12 * 60);
    driver.Wait(kSettle);
    EXPECT_EQ(TextOf("TopBar/Energy/Amount"), "5");

    // Leftovers of an earlier run, which the start must overwrite with level 1 and stage 0.
    User().InGameLv = 7;
    User().CurStage = 9;
    Press("Start");
    EXPECT_EQ(Scenes::Current(), "InGame");
    EXPECT_TRUE(User().IsPlaying);
    EXPECT_EQ(User().InGameLv, 1);
    EXPECT_EQ(User().CurStage, 0);
    EXPECT_EQ(User().InGameHP, User().Get_UserTotalHP());
    EXPECT_EQ(Held().energy, 0);
}

/// The game was closed at stage 7 of a run, and has been started again.
class ResumeTest : public LobbyTest {
protected:
    void SetUp() override {
        Enter();
        Press("Start");
        // Set before saving, because the level is stored with the run and has to come back as 4
        // after the restart.
        User().InGameLv = 4;
        KXUtil::Save_InGameData(7);
        driver.Restart();
        // Attendance is left unclaimed so that another screen lies below the offer to continue.
        Enter([](Account& account) { account.attendanceOpen = true; });
        ASSERT_TRUE(Tells("AskContinueInGame"));
    }
};

TEST_F(ResumeTest, AcceptingGoesOnWithoutACharge) {
    Press("Body/OK");
    driver.Wait(kSettle);
    EXPECT_EQ(Scenes::Current(), "InGame");
    EXPECT_EQ(User().CurStage, 7);
    EXPECT_EQ(User().InGameLv, 4);
    // 15 is what the start in SetUp left. A second charge of five would make it 10.
    EXPECT_EQ(Held().energy, 15);
}

TEST_F(ResumeTest, TheBackKeyPutsTheOfferOffAndDecliningEndsIt) {
    Back();
    EXPECT_FALSE(Tells("AskContinueInGame"));
    EXPECT_TRUE(Tells("AttendanceTitle")) << "it lies below the offer";

    // Putting the offer off keeps the saved run, so a fresh lobby asks again. Only Close gives the
    // run up.
    LoadScene(eScene::Outgame);
    driver.Wait(kSettle);
    Press("PopupManager/Body/Close");
    EXPECT_EQ(KXUtil::Get_InGameData_Stage(), KXUtil::kNoRun);
    EXPECT_EQ(OpenScreens(), 1);
}

TEST_F(ResumeTest, ChoosingAnotherChapterEndsTheRunThatWasPutOff) {
    // The server's account and the client's copy are both raised, so that the two agree on which
    // chapters are open.
    Edit([](Account& account) { account.progress.BestChapter = 3; });
    User().ChapterStageInfo.BestChapter = 3;
    // One press for the offer and one for the attendance screen below it.
    Back();
    Back();
    Lobby_Stage::Instance()->OnClick_CenterStage();
    driver.Wait(1);
    driver.Drag({450, 480}, {90, 480}, 0.3);
    driver.Wait(1);
    Press("Select");
    // If the drag had ended on chapter 1 again, the run would rightly be kept and the check below
    // would mean nothing.
    ASSERT_NE(SelectedChapter(), 1);
    EXPECT_EQ(KXUtil::Get_InGameData_Stage(), KXUtil::kNoRun);
}

TEST_F(LobbyTest, SkillBadgesFollowGoldLevelAndChapter) {
    Enter([](Account& account) { account.skillLevels = {{eSkill::b001_HP, 1}, {eSkill::a001_Multishot, 2}}; });
    const struct {
        int gold, level, chapter;
        // The cases sit on both sides of each limit. Passive needs 600 gold and level 2, so 3000
        // gold at level 1 does not light it; enchant needs 3000 gold and chapter 2, so the last
        // row lights passive alone.
        bool passive, enchant;
    } cases[] = {{599, 2, 2, false, false},
                 {600, 2, 2, true, false},
                 {2999, 1, 2, false, false},
                 {3000, 1, 2, false, true},
                 {3000, 2, 1, true, false}};
    for (const auto& [gold, level, chapter, passive, enchant] : cases) {
        User().dic_Currency["GO"] = gold;
        User().m_UserInfoServerData.Level = level;
        User().ChapterStageInfo.BestChapter = chapter;
        // The values above are written straight into the client's data, so the badges have to be
        // worked out again by hand.
        Lobby::Instance()->Set_NewLockUI();
        EXPECT_EQ(IsShown("~Sprite_PS/Badge"), passive) << gold;
        EXPECT_EQ(IsShown("~Sprite_ES/Badge"), enchant) << gold;
    }
}

TEST_F(LobbyTest, BoughtGoldFliesInAndCountsUpToTheBalance) {
    Enter([](Account& account) { account.gems = 50'000; });
    for (const ShopData& pack : Table_Shop::Instance()->Get_ShopDataList(eCurrencyType::GO)) {
        const int before = Held().gold;
        Server().Buy_Gold(pack.ID, {0.3f, -0.6f, 0}, nullptr, pack.Quantity);
        // The set is sorted and free of duplicates: its first value shows that the count never
        // fell below the old balance, its last that it never went past the new one, and its size
        // that it climbed in steps.
        std::set<int> shown;
        for (int frame = 0; frame < 180; ++frame) {
            driver.Frame();
            shown.insert(std::stoi(TextOf("TopBar/Gold/Amount")));
        }
        EXPECT_GT(shown.size(), 4u);
        EXPECT_EQ(*shown.begin(), before);
        EXPECT_EQ(*shown.rbegin(), before + pack.Quantity);
        EXPECT_EQ(TextOf("TopBar/Gems/Amount"), std::to_string(Held().gems));
        EXPECT_FALSE(Scenes::Find("MoneyEffect(Clone)"));
    }
}

TEST_F(LobbyTest, TheTopBarLeadsToEnergyAndTheShop) {
    Enter();
    Press("TopBar/Energy");
    EXPECT_EQ(OpenScreens(), 1);
    Back();
    for (const char* purse : {"TopBar/Gold", "TopBar/Gems"}) {
        // Leaves the shop page first, so the second purse has to lead there as well.
        Press("Sprite_PS");
        Press(purse);
        EXPECT_EQ(Tab(), "shop");
    }
}

class NotchTest : public LobbyTest {
protected:
    NotchTest() : LobbyTest({.size = {1080, 2340}, .account = AccountKind::Lobby}) {}
};

TEST_F(NotchTest, TheTopMovesDownAndTheBottomStays) {
    Enter();
    // Looks the object up at each call, since loading the scene replaces the whole lobby. Heights
    // are taken in the lobby's own space.
    const auto heightOf = [](const char* path) {
        return Lobby::Instance()->Owner().PointToLocal(Part(path).Position()).y;
    };
    const float bar = heightOf("TopBar"), corner = heightOf("~03_Stage/Left"), start = heightOf("~Start");

    Device::Current().unsafeTop = 90;
    LoadScene(eScene::Outgame);
    driver.Wait(kSettle);
    // The inset of 90 comes to 60.9 in the lobby's units, about 0.677 for each. Everything tied to
    // the top moves by that amount.
    EXPECT_NEAR(heightOf("TopBar"), bar - 60.9f, 0.1f);
    EXPECT_NEAR(heightOf("~03_Stage/Left"), corner - 60.9f, 0.1f);
    EXPECT_NEAR(heightOf("~Start"), start, 0.1f);
}

}  // namespace ql
