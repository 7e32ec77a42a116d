/*
 * Checks the services that lie over every screen: popups, the back key stack, the touch block, the
 * busy overlay, the fading cover and the stored options. The fixture keeps the game on its title,
 * so nothing else opens screens while a test drives these services through taps, the back key and
 * waits. Popup callbacks write to a shared list, whose content and order tell which of them ran.
 * The options test needs no running game and starts its own driver.
 */
#include "framework/OptionManager.h"
#include "framework/screens/BackKeyManager.h"
#include "framework/screens/DontTouch.h"
#include "framework/screens/FadeInOut.h"
#include "framework/screens/NetLoading.h"
#include "framework/screens/PopupManager.h"
#include "platform/core/Time.h"
#include "platform/storage/Settings.h"
#include "support/GameTest.h"

namespace ql {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The running game, held on its title by a sign-in that is never answered.
class ScreenServicesTest : public GameTest {
protected:
    ScreenServicesTest() {
        // Without an answer the sign-in cannot finish, and the game stays on its title for the
        // whole test.
        Arrange("GamesSignIn", {.kind = Fault::Kind::LoseRequest});
        driver.Wait(2);
    }
    Action Notes(std::string what) {
        return [this, what] { calls.push_back(what); };
    }
    void Ask(const std::string& message, Action ok = {}) {
        // An empty action is replaced by one that notes "ok", so a test passes its own only when
        // OK has to do something else.
        ShowPopup(message, ok ? ok : Notes("ok"), Notes("cancel"));
        driver.Wait(kSettle);
    }
    void Back() {
        driver.Back();
        driver.Wait(kSettle);
    }

    std::vector<std::string> calls;
};

TEST_F(ScreenServicesTest, OkRunsOnceAfterTheClosingCancelAtOnceAndTheBackKeyRunsNeither) {
    Ask("first");
    driver.Tap("OK");
    // No time passes between these taps. The first OK has begun the closing, so the second OK and
    // Close must both be ignored, and the callback waits until the popup has gone.
    driver.Tap("OK");
    driver.Tap("Close");
    EXPECT_THAT(calls, IsEmpty());
    driver.Wait(kSettle);
    EXPECT_THAT(calls, ElementsAre("ok"));

    Ask("second");
    driver.Tap("Close");
    EXPECT_THAT(calls, ElementsAre("ok", "cancel"));
    driver.Wait(kSettle);

    Ask("third");
    Ask("fourth");
    // There is one popup, and a new message replaces the old. It must not leave a second entry on
    // the back key stack, which the depth of 0 below confirms.
    EXPECT_FALSE(driver.Shows("third"));
    Back();
    EXPECT_FALSE(driver.CanTap("OK"));
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(BackKeyManager::Instance()->Depth(), 0);
}

TEST_F(ScreenServicesTest, APopupOpenedFromOkOrWhileAnotherClosesStaysUp) {
    Ask("first", [] { ShowPopup("from ok"); });
    Press("OK");
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("from ok"));

    Ask("second");
    driver.Tap("OK");
    // Opened while "second" is still closing. The pending "ok" must run all the same, the new
    // popup's own action must not, and the end of the old closing must not hide the new popup.
    Ask("meanwhile", Notes("later ok"));
    EXPECT_TRUE(driver.Shows("meanwhile"));
    EXPECT_THAT(calls, ElementsAre("ok"));
    EXPECT_EQ(BackKeyManager::Instance()->Depth(), 1);
}

TEST_F(ScreenServicesTest, TheBackKeyClosesTheTopScreenThenAsksToQuit) {
    BackKeyManager& stack = *BackKeyManager::Instance();
    // Removing from a stack that holds no screen must do no harm.
    stack.Del_BackKeyAction(false);
    for (const char* screen : {"lower", "upper"}) {
        stack.Add_BackKeyAction([this, screen, &stack] {
            calls.push_back(screen);
            // The action removes its own entry while it runs, so the stack has to bear a change in
            // the middle of a call.
            stack.Del_BackKeyAction(false);
        });
    }
    // The touch block and the busy overlay each swallow the back key, so neither press reaches a
    // screen.
    DontTouch::Instance()->Set(true);
    Back();
    DontTouch::Instance()->Set(false);
    NetLoading::Instance()->Set_Active(true);
    Back();
    NetLoading::Instance()->Set_Active(false);
    EXPECT_THAT(calls, IsEmpty());

    // The third press finds no screen left and brings up the question whether to quit.
    for (int i = 0; i < 3; ++i) Back();
    EXPECT_THAT(calls, ElementsAre("upper", "lower"));
    EXPECT_TRUE(Tells("QuitGame"));
    Press("Close");
    EXPECT_FALSE(App::IsQuitting());
    Back();
    Press("OK");
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(ScreenServicesTest, TheBusyOverlayTakesTouchesAndGivesUpAfterTenSecondsEvenInAPause) {
    Build("{use: UI/Kit/Root, children: {Behind: {use: UI/Kit/GoldButton, with: {text: Behind}, Button: {}}}}");
    NetLoading::Instance()->Set_Active(true);
    driver.Wait(6);
    EXPECT_FALSE(driver.CanTap("Behind"));
    // Switching it on again restarts the ten seconds: 6 + 9.9 would otherwise be well past them.
    // The count also goes on at time scale 0.
    NetLoading::Instance()->Set_Active(true);
    Time::SetScale(0);
    driver.Wait(9.9);
    EXPECT_FALSE(Tells("CheckInternetStatus"));
    driver.Wait(kSettle);
    EXPECT_TRUE(Tells("CheckInternetStatus"));
    Press("OK");
    EXPECT_TRUE(driver.CanTap("Behind"));
}

TEST_F(ScreenServicesTest, AnErrorEndsInTheFatalPopupWhichNoTimeOutReplaces) {
    Log::Warning("harmless");
    driver.Wait(kSettle);
    EXPECT_FALSE(driver.CanTap("OK"));
    NetLoading::Instance()->Set_Active(true);
    DontTouch::Instance()->Set(true);
    Log::Error("on purpose");
    // Longer than the overlay's ten seconds, so its time-out would have shown by now. OK must work
    // although the overlay and the touch block were both switched on.
    driver.Wait(11);
    EXPECT_TRUE(driver.Shows("Unknown error!!\nRestart app plz."));
    Press("OK");
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ScreenServicesTest, TheCoverShowsATipOnlyBeforeARunAndLiftsInASecond) {
    const auto tips = [this] {
        int shown = 0;
        for (int tip = 1; tip <= 11; ++tip) shown += Tells(fmt::format("Tip{:02}", tip));
        return shown;
    };
    FadeInOut& cover = *FadeInOut::Instance();
    for (const int stage : {0, 3}) {
        User().CurStage = stage;
        cover.Set();
        driver.Wait(2);
        // The comparison counts the tips: exactly one at stage 0 and none at stage 3.
        EXPECT_EQ(tips(), stage == 0);
    }
    cover.Start_Fade();
    driver.Wait(0.9);
    EXPECT_TRUE(cover.Owner().IsActive());
    driver.Wait(0.2);
    EXPECT_FALSE(cover.Owner().IsActive());
}

TEST(OptionsTest, TheSystemsLanguageIsTakenOnceAndFlagsAreRestored) {
    for (const auto& [system, spoken, terms] :
         {std::tuple("French", "English", "terms.en.html"), {"Korean", "Korean", "terms.ko.html"}}) {
        // The game is not launched, so the start-up hook is called by hand. French is not among
        // the spoken languages and falls back to English.
        Driver driver({.language = system, .launch = false});
        OptionManager::OnRuntimeMethodLoad();
        EXPECT_EQ(Settings::GetString("Option_Language"), spoken);
        EXPECT_TRUE(OptionManager::Instance()->m_BGM);
        OptionManager::Instance()->Open_TermsofService();
        EXPECT_THAT(driver.OpenedUrls(), ElementsAre(testing::EndsWith(terms)));

        // Written straight to the settings, so the values seen after the restart can only come
        // from storage. The stored language wins over the system's.
        Settings::SetString("Option_Language", "Japanese");
        Settings::SetInt("Option_BGM", 0);
        driver.Restart();
        OptionManager::OnRuntimeMethodLoad();
        EXPECT_EQ(Localization::Language(), "Japanese");
        EXPECT_FALSE(OptionManager::Instance()->m_BGM);
    }
}

}  // namespace
}  // namespace ql
