/*
 * Sends the operations of a signed-in client through lost, late, refused and garbled exchanges. A
 * test arranges the fault under the operation's function name, makes the call and waits, then
 * checks the message, the blocker and the number of callbacks. The fixture signs in and starts the
 * game once, so the rounds of a loop share one client, and each has to close its message before
 * the next begins.
 */
#include "framework/ErrorLogHookManager.h"
#include "framework/screens/DontTouch.h"
#include "server/Notices.h"
#include "server/Operations.h"
#include "support/ClientTest.h"

namespace ql {
namespace {

using enum Fault::Kind;

/// Every operation against the real database, with something going wrong on the way there or back.
class TransportFaultsTest : public ClientTest {
protected:
    // The client gives up on an answer after 10 seconds; the rest lets the message settle.
    static constexpr double kTimeOut = 10 + kSettle;

    TransportFaultsTest() : ClientTest(AccountKind::Rich) {
        ErrorLogHookManager::OnRuntimeMethodLoad();
        SignIn();
        Server().StartGame({});
        driver.Frame();
    }

    void Call(const Operation& operation) {
        // An operation that claims a purchase needs a payment waiting in the store, so each call
        // pays for a new one.
        if (operation.purchase) Local().purchases.Pay(Local().catalogue.Article(operation.purchase)->GoogleID);
        // The blocker is put up here, for those operations that have one, so that the test can see
        // it lifted.
        DontTouch::Instance()->Set(operation.blocks);
        operation.call(Server(), [this] { ++callbacks; });
    }

    /// Checks that there is a message and nothing else in the way, and closes it.
    void ExpectMessage(const std::string& text) {
        EXPECT_TRUE(driver.Shows(text)) << testing::PrintToString(driver.Texts());
        EXPECT_FALSE(IsBusy());
        EXPECT_FALSE(DontTouch::Instance()->Owner().IsActive());
        // Closing by the back key leaves the screen empty for the next round.
        driver.Back();
        driver.Wait(kSettle);
    }

    int callbacks = 0;
};

TEST_F(TransportFaultsTest, WhatIsLostEndsInAMessage) {
    for (const Fault::Kind kind : {LoseRequest, LoseReply}) {
        for (const Operation& operation : Operations()) {
            SCOPED_TRACE(operation.function);
            Arrange(operation.function, {.kind = kind});
            Call(operation);
            driver.Wait(kTimeOut);
            ExpectMessage(Localize("CheckInternetStatus"));
        }
        // A lost request changed nothing on the server, so both sides still agree. After a lost
        // reply the server has acted without the client knowing; they agree again only after the
        // new sign-in below.
        if (kind == LoseRequest) ExpectInStep();
    }
    EXPECT_EQ(callbacks, 0);
    driver.Restart();
    SignIn();
    ExpectInStep();
}

TEST_F(TransportFaultsTest, AReplyAfterTheTimeOutStillCounts) {
    const std::set<std::string> withoutCallback{"Coupon", "NYEvent", "Update_InAppItem"};
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.function);
        callbacks = 0;
        Arrange(operation.function, {.kind = Delay, .seconds = 12});
        Call(operation);
        driver.Wait(kTimeOut);
        ExpectMessage(Localize("CheckInternetStatus"));
        // The time-out came at 10 seconds and the reply is due at 12, so it arrives during this
        // wait, after the message has been closed.
        driver.Wait(2);
        // The comparison turns the condition into a count: 1 for most operations, 0 for the three
        // listed above.
        EXPECT_EQ(callbacks, !withoutCallback.contains(operation.function));
        EXPECT_FALSE(driver.CanTap("PopupManager/Body/OK"));
    }
}

TEST_F(TransportFaultsTest, AMalformedReplyEndsInAMessageAndChangesNothing) {
    for (const Operation& operation : Operations()) {
        // In turn: nothing, no JSON, JSON that isn't an object, an object cut short, and one whose
        // fields are null.
        for (const char* reply : {"", "<html>", "[]", R"({"error":"0")", R"({"error":null,"res":null})"}) {
            SCOPED_TRACE(operation.function + " " + reply);
            AnswerWith(operation.function, reply);
            Call(operation);
            driver.Wait(kSettle);
            ExpectMessage("Unknown error!!");
            // Taking the errors also empties the list, so each reply has to account for exactly
            // one.
            EXPECT_EQ(TakeErrors().size(), 1u);
        }
    }
    EXPECT_EQ(callbacks, 0);
    ExpectInStep();
}

// The result screen deals with a report that stays unanswered, and terms that weren't recorded are shown again.
TEST_F(TransportFaultsTest, TheTwoCallsThatNobodyWaitsForBlockNothing) {
    const struct {
        Fault fault;
        bool reachesServer;
        int callbacks;
        bool isFatal;
    } cases[] = {{{.kind = LoseRequest}, false, 0, false},
                 {{.kind = Refuse}, false, 0, false},
                 {{.kind = LoseReply}, true, 0, false},
                 {{.kind = Delay, .seconds = 12}, true, 1, false},
                 {{.kind = Garble, .reply = "<html>"}, false, 0, true},
                 {{.kind = Garble}, false, 0, true}};
    for (const auto& [fault, reachesServer, expectedCallbacks, isFatal] : cases) {
        SCOPED_TRACE(static_cast<int>(fault.kind));
        // Both flags start as the opposite of what the two calls would make them, so either one
        // shows whether its request reached the server.
        Edit([](Account& account) { account.agreed = false, account.run.open = true; });
        callbacks = 0;
        for (const char* function : {"EndGame", "Agree"}) Arrange(function, fault);
        Server().Send_Agree();
        Server().EndGame({}, false, [this](int) { ++callbacks; });
        EXPECT_FALSE(IsBusy());
        // Long enough for the reply that takes 12 seconds.
        driver.Wait(13);

        EXPECT_EQ(callbacks, expectedCallbacks);
        EXPECT_EQ(Held().agreed, reachesServer);
        EXPECT_EQ(Held().run.open, !reachesServer);
        EXPECT_EQ(TakeErrors().size(), isFatal ? 1u : 0u);
        if (isFatal) ExpectMessage("Unknown error!!");
        EXPECT_THAT(driver.Texts(), testing::IsEmpty());
    }
}

TEST_F(TransportFaultsTest, TheBlockerIsLiftedAtOnceWhenTheServiceReportsAFailure) {
    for (const Operation& operation : Operations()) {
        if (!operation.blocks) continue;
        SCOPED_TRACE(operation.function);
        // A refusal counts as a connection problem, while a garbled answer gets the common
        // message. Writing out the first pair fixes the type, so the second can be plain braces.
        for (const auto& [kind, key] : {std::pair(Refuse, "CheckInternetStatus"), {Garble, "CommonErrorMsg"}}) {
            Arrange(operation.function, {.kind = kind});
            Call(operation);
            // This wait is much shorter than the time-out, so the message and the lifted blocker
            // must come from the failure itself.
            driver.Wait(kSettle);
            ExpectMessage(Localize(key));
        }
    }
    driver.Wait(kTimeOut);
    EXPECT_THAT(driver.Texts(), testing::IsEmpty()) << "an answered call must not time out as well";
}

TEST_F(TransportFaultsTest, AFailedChapterChoiceOrEnergyRefreshIsFatal) {
    Arrange("ReadInventory", {.kind = Refuse});
    Server().Update_EnergyRechargeInfo({});
    driver.Wait(kSettle);
    // This message is closed with the back key, which leaves the client running for the second
    // half of the test.
    ExpectMessage("재화 갱신 실패\n\nReadInventory");
    Arrange("SetUserReadOnlyData", {.kind = Refuse});
    Server().Update_UserReadOnlyData({}, {});
    driver.Wait(kTimeOut);
    EXPECT_TRUE(driver.Shows("정보 업데이트 실패\n\n"));
    Press("OK");
    EXPECT_TRUE(App::IsQuitting());
}

}  // namespace
}  // namespace ql
