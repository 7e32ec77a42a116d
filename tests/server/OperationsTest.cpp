/*
 * Sends prepared or genuine answers to the client's server calls and checks messages, callbacks
 * and the state left behind. AnswerWith sets the reply for a named function before the call is
 * made; without it the local server answers from the signed-in account. Most tests then wait for
 * things to settle before they look. The later tests compare the client's copy of the account with
 * the one the server holds, which must stay in step.
 */
#include <nlohmann/json.hpp>

#include "data/RunSave.h"
#include "framework/screens/DontTouch.h"
#include "server/Notices.h"
#include "server/Operations.h"
#include "support/ClientTest.h"

namespace ql {
namespace {

using Json = ServerInfo::Json;

class OperationsTest : public ClientTest {
protected:
    void SetUp() override { SignIn(); }

    static bool IsBlocked() { return DontTouch::Instance()->Owner().IsActive(); }

    // Plays one refusal from call to dismissed message. The answer must have been arranged before.
    void ExpectFailure(const Operation& operation, const std::string& key) {
        SCOPED_TRACE(operation.function + ": " + key);
        // Stands in for the caller, which raises the blocker for some operations. It has to be
        // gone again at the end, or the player could not go on.
        DontTouch::Instance()->Set(operation.blocks);
        operation.call(Server(), [] { ADD_FAILURE() << "called back"; });
        // Looked at before any frame passes: the busy overlay must be up at once, except where the
        // blocker takes its place.
        EXPECT_EQ(IsBusy(), !operation.blocks);
        driver.Wait(kSettle);
        EXPECT_TRUE(Localization::Has(key));
        EXPECT_TRUE(Tells(key));
        EXPECT_FALSE(IsBusy());
        EXPECT_FALSE(IsBlocked());
        // Closes the message, so that the next case cannot mistake it for its own.
        Press("OK");
    }
};

TEST_F(OperationsTest, EachCodeShowsItsMessageAndAnUnlistedNegativeOneIsAFailure) {
    for (const Operation& operation : Operations()) {
        const auto answer = [&](int code) {
            // "CombineItem" carries its code under "res", the others under "error".
            AnswerWith(operation.function,
                       Json{{operation.function == "CombineItem" ? "res" : "error", std::to_string(code)}}.dump());
        };
        for (int i = 0; i < std::ssize(operation.refusals); ++i) {
            // Index 0 gives -1 and index 1 gives -2, so for "Reincarnation" the second answer must
            // show "NotEnoughGem".
            answer(-1 - i);
            ExpectFailure(operation, operation.refusals[i]);
        }
        // Far below the codes in use, as the longest list has four refusals and ends at -4.
        answer(-99);
        ExpectFailure(operation, operation.function == "Get_Attendance" ? "ErrorAttendance" : "CommonErrorMsg");
    }
}

TEST_F(OperationsTest, AnUnlistedCodeIsASuccessExceptForAttendance) {
    int calls = 0;
    AnswerWith("SelectPC", R"({"error":"1"})");
    Server().SelectPC(2, [&calls] { ++calls; });
    AnswerWith("Get_Attendance", R"({"error":"1","seq":0,"item":"0"})");
    // Adds 10 where the other callback adds 1, so a total of 1 proves which of the two ran.
    Server().Get_Attendance(false, [&calls](std::int64_t, eEquipType) { calls += 10; });
    driver.Wait(kSettle);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Tells("ErrorAttendance"));
}

TEST_F(OperationsTest, AReplyThatLacksWhatItMustHoldIsAnError) {
    // In turn: no reply, an array, an object without members, and a success whose chapter data is
    // empty. Each must raise exactly one error and never call back.
    for (const FunctionResult& reply : {FunctionResult(), {"[]"}, {"{}"}, {R"({"error":"0","ChapterData":"{}"})"}}) {
        AnswerWith("StartGame", reply);
        Server().StartGame([] { ADD_FAILURE() << "called back"; });
        driver.Frame();
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

TEST_F(OperationsTest, SomeRefusalsStillCallBack) {
    std::vector<std::string> calls;
    // No answer is prepared here, so the refusal is the server's own. The callback gets "Max" and
    // no message is shown.
    Server().SkillLevelUp([&](eSkill skill) { calls.push_back(EnumName(skill)); });
    driver.Wait(kSettle);
    EXPECT_TRUE(driver.Texts().empty());

    AnswerWith("EndGame", R"({"error":"-3"})");
    Server().EndGame({}, false, [&](int time) { calls.push_back(std::to_string(time)); });
    driver.Wait(kSettle);
    EXPECT_TRUE(driver.Shows("아머 스크롤 에러"));

    // Of these two replies only one leads to the refusal callback, and neither may revive her: the
    // list ends with a single "refused".
    for (const FunctionResult& reply : {FunctionResult(), {R"({"error":"-2"})"}}) {
        AnswerWith("Reincarnation", reply);
        Server().Reincarnation(
            1, [&] { calls.push_back("revived"); }, [&] { calls.push_back("refused"); });
        driver.Frame();
    }
    EXPECT_THAT(calls, testing::ElementsAre("Max", "0", "refused"));
}

TEST_F(OperationsTest, ARunThatTheServerDoesNotKnowIsForgotten) {
    // Leaves a saved run on the client alone. The server's refusal must wipe it, which reads back
    // as -1.
    KXUtil::Save_InGameData(3);
    Server().Get_InGameData({});
    driver.Frame();
    EXPECT_EQ(KXUtil::Get_InGameData_Stage(), -1);
}

TEST_F(OperationsTest, ARunReportedTwiceBringsItsLootOnce) {
    Server().StartGame({});
    driver.Wait(2);
    const ChapterServerData& grant = Server().m_ChapterServerData;
    EXPECT_EQ(grant.list_Item, Held().run.grant.list_Item);
    EXPECT_EQ(grant.list_SkillIndex, Held().run.grant.list_SkillIndex);
    User().m_ChapterGetItemInfo = {.GoldPerMob = 77, .arr_MaxScroll = {1, 0, 0, 0, 2}, .list_Item = grant.list_Item};
    std::vector<int> times;
    // Both reports go out before a frame passes, so the second is on its way before the first is
    // answered.
    for (int i = 0; i < 2; ++i) Server().EndGame({{"Exp", "9"}}, false, [&](int time) { times.push_back(time); });
    driver.Frame();
    // The repeat gets the same time as the first report, 2000 for the 2 seconds waited.
    EXPECT_THAT(times, testing::ElementsAre(2000, 2000));
    // The account starts with one item; had the loot been booked twice, the list would count
    // double here.
    EXPECT_EQ(Held().items.size(), 1 + grant.list_Item.size());
    ExpectInStep();
}

TEST_F(OperationsTest, GrantsLeaveClientAndServerInStep) {
    // Sets the progress on the account beforehand, so that there is a stage reward left to claim.
    Edit([](Account& account) { account.progress = {.BestChapter = 2, .RewardStage = 5}; });
    Server().Send_Coupon("quiverlight");
    Server().Buy_Gold(501, {}, {}, 3000);
    Server().Add_EN("ViewAD", 5, {});
    Server().Update_ChapterStage({1, 10}, {});
    Server().PassiveSkillLvUpgrade({});
    Server().SkillLevelUp({});
    Server().Send_Agree();
    // The grants are sent without waiting in between, so this also shows that overlapping answers
    // do not overwrite each other.
    driver.Wait(kSettle);
    ExpectInStep();
    EXPECT_EQ(Held().skillLevels.size(), 2u);
    EXPECT_TRUE(Held().agreed);
}

}  // namespace
}  // namespace ql
