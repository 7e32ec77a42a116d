/*
 * Runs the back end's functions against one well-stocked account and checks both answers and
 * effects. Two tables drive most of it: one lists successful calls with the exact changes they
 * make, the other lists refusals with their codes. Before a case the account is rebuilt and the
 * ledger of purchases emptied, then the case's own preparation is laid on top. An account is
 * flattened into named counts, so that a change nobody expected shows up as well as a missing one.
 * The remaining tests cover repeated delivery, the cheaper box and the odds of the boxes.
 */
#include <map>

#include "local/BackEndTest.h"
#include "platform/core/Time.h"

namespace ql {
namespace {

using namespace std::chrono_literals;
using enum eEquipType;
using enum eGrade;
using Counts = std::map<std::string, int>;
using Prepare = std::function<void(Account&)>;

/// Can afford anything. Its items: 1 the first bow, 2 to 4 rare rings, 5 a normal ring, 6 a rare helmet,
/// 7 to 9 legendary amulets.
void MakeWealthy(Account& account) {
    // Prices are checked by differences, so the amounts need only be large enough for the dearest
    // case.
    account.gold = account.gems = 100000;
    account.keys = {3, 3};
    account.scrolls.fill(100);
    account.reviveTickets = 2;
    account.progress.BestChapter = 2;
    // Items are numbered in the order they are added, and the cases refer to them by that number.
    // Changing the order here changes what each Seq means. The unequal levels show which one a
    // combination keeps: 1 + 7 + 3 = 11 becomes 7, a loss of 4.
    for (const int level : {1, 7, 3}) account.AddItem(e01_Ring, a02_Rare, level);
    // Level 20 is as far as a normal ring goes, so levelling up item 5 is refused. Its grade also
    // makes it unfit to be combined with the rare rings.
    account.AddItem(e01_Ring, a01_Normal, 20);
    account.AddItem(c01_Helmet, a02_Rare);
    // Three alike would normally combine, but legendary is too high a grade for that, which gives
    // a refusal of its own.
    for (int i = 0; i < 3; ++i) account.AddItem(d01_Amulet, a06_Legend);
}

// Turns the account into a flat map, so that a case can name just the counts it changes and a
// comparison still covers the rest. A field missing here would go unnoticed when a function
// changes it by mistake.
Counts CountsOf(const Account& a) {
    Counts counts = {{"gold", a.gold},
                     {"gems", a.gems},
                     {"energy", a.energy},
                     {"key1", a.keys[0]},
                     {"key2", a.keys[1]},
                     {"tickets", a.reviveTickets},
                     {"items", a.items.size()},
                     {"heroines", a.heroines.size()},
                     {"heroine", a.selectedHeroine},
                     {"chapter", a.progress.SelectChapter},
                     {"agreed", a.agreed},
                     {"energyVideos", a.energyVideos},
                     {"reviveVideos", a.reviveVideos},
                     {"exchanges", a.newYearExchanges},
                     {"packages", a.packagesBought},
                     {"adRemover", static_cast<int>(a.adRemover)},
                     {"passives", 0},
                     {"enchants", 0},
                     {"levels", 0}};
    for (int kind = 0; kind < kScrollKinds; ++kind) counts["scroll" + std::to_string(kind)] = a.scrolls[kind];
    // Passive skills start at b001_HP in the enum and enchants come before it. The levels are
    // summed, because a level-up draws its skill at random and only the total can be foreseen.
    for (const auto& [skill, level] : a.skillLevels)
        counts[skill >= eSkill::b001_HP ? "passives" : "enchants"] += level;
    // With the sum of the levels beside the number of items, a combination that kept the wrong
    // level would be noticed.
    for (const OwnedItem& item : a.items) counts["levels"] += item.level;
    return counts;
}

// Gives the same number to each kind of scroll. The map is taken by value, so a case can pass its
// other changes in as a literal.
Counts WithScrolls(int ofEachKind, Counts counts) {
    for (int kind = 0; kind < kScrollKinds; ++kind) counts["scroll" + std::to_string(kind)] = ofEachKind;
    return counts;
}

// Makes a preparation that overwrites one number of the account. Field and value are captured by
// copy, because the function runs later, when its case comes up.
Prepare Set(int Account::*field, int value) {
    return [=](Account& account) { account.*field = value; };
}

// Makes a preparation that pays for an article and leaves the account as it is. The payment then
// waits in the ledger for the function under test to deliver it.
Prepare Paid(int shopId) {
    return [=](Account&) {
        LocalServices& local = LocalServices::Current();
        local.purchases.Pay(local.catalogue.Article(shopId)->GoogleID);
    };
}

// Marks the day packs as taken at this moment, so they are used up for today.
void TakeDayPacks(Account& account) {
    account.dayPackAt.fill(Time::UtcNow());
}

// Sets the next free box a minute ahead, so that its timer is still running when the case asks for
// one.
void StartBoxTimers(Account& account) {
    account.freeBoxAt.fill(Time::UtcNow() + 1min);
}

// Fills the bag up to 250 items, at which point buying another box is refused even with gems to
// spare.
void FillBag(Account& account) {
    while (account.items.size() < 250) account.AddItem(a01_Weapon, a01_Normal);
}

// Leaves no skill that could still rise, so a level-up fails for want of a skill and not of gold.
void MaxOutSkills(Account& account) {
    for (const SkillData& skill : LocalServices::Current().catalogue.skills)
        account.skillLevels[skill.SkillID] = skill.MaxLv;
}

class FunctionsTest : public BackEndTest {
protected:
    /// Each case starts from the same account, and an empty ledger.
    void Reset(const Prepare& prepare) {
        // The ledger has to be emptied before the preparation runs, since Paid writes its payment
        // there. The other way round, the payment would be deleted again.
        Local().database.Run("DELETE FROM purchases");
        Edit([&](Account& account) {
            // Replacing the whole account also takes back timers, coupons and counts that an
            // earlier case has changed.
            account = fresh_;
            MakeWealthy(account);
            if (prepare) prepare(account);
        });
    }

    // Taken once, when the fixture is built and the account is still new. It must not be read
    // again later, when cases have already altered the account.
    const Account fresh_ = Held();
};

TEST_F(FunctionsTest, ChargeAndGrantExactly) {
    const ShopData& goldPack = *Local().catalogue.Article(501);
    // The second reward of the list, which belongs to stage 10 of chapter 1. Its case sets stage 5
    // as claimed, because rewards are given in turn.
    const ChapterRewardData& reward = Local().catalogue.chapterRewards.at(1);
    const int firstGift = Local().catalogue.attendance.at(0).Amount;
    const Counts oneItem = {{"items", 1}, {"levels", 1}};
    // Expects one new item of level 1 and a price taken from one count. For 60 gems that is items
    // +1, levels +1 and gems -60.
    const auto itemFor = [&](const char* what, int price) {
        Counts counts = oneItem;
        counts[what] = -price;
        return counts;
    };
    // The changes are differences from the prepared account, and a count that is not named has to
    // stay the same. The package count moves to the id of the package bought, so article 5 raises
    // it from 0 by 5 and article 1 by 1.
    const struct {
        std::string function, arguments;
        Counts changes;
        Prepare prepare;
    } cases[] = {
        {"Agree", "", {{"agreed", 1}}},
        {"StartGame", "", {{"energy", -5}}},
        {"SetUserReadOnlyData", R"({"Data":{"SelectChapter":"2"}})", {{"chapter", 1}}},
        {"SelectPC", R"({"id":3})", {{"heroine", 2}}, [](Account& a) { a.heroines.insert(3); }},
        {"BuyPC", R"({"id":2})", {{"heroines", 1}, {"gold", -Local().catalogue.Heroine(2)->Price}}},
        {"BuyPC", R"({"id":5})", {{"heroines", 1}, {"gems", -Local().catalogue.Heroine(5)->Price}}},
        {"BuyPC", R"({"id":8})", {{"heroines", 1}}, Paid(201)},
        {"Get_Attendance", R"({"AD":false})", {{"gold", firstGift}}},
        {"Get_Attendance", R"({"AD":true})", {{"gold", 2 * firstGift}}},
        {"Get_Attendance", R"({"AD":false})", oneItem, Set(&Account::attendanceDays, 14)},
        {"ChapterStageReward",
         R"({"Chapter":1,"Stage":10})",
         {{"energy", reward.Energy}, {"gems", reward.Gem}, {"key1", 1}},
         [](Account& a) { a.progress.RewardStage = 5; }},
        {"BuyGO", R"({"ID":501})", {{"gems", -goldPack.BuyPrice}, {"gold", goldPack.Quantity}}},
        {"BuyEN", "", {{"gems", -100}, {"energy", 20}}},
        {"ViewAD", "", {{"energyVideos", -1}, {"energy", 5}}},
        {"BuyItem_byGem", R"({"Gem":60})", itemFor("gems", 60)},
        {"BuyItem_byGem", R"({"Gem":300})", itemFor("gems", 300)},
        {"BuyItem_byKey1", R"({"Gem":0})", itemFor("key1", 1)},
        {"BuyItem_byKey2", R"({"Gem":0})", itemFor("key2", 1)},
        {"ViewADBox_Hero", R"({"Gem":0})", oneItem},
        {"ViewADBox_Legend", R"({"Gem":0})", oneItem},
        {"Del_Item", R"({"Seq":6})", {{"items", -1}, {"levels", -1}, {"gold", 1500}, {"scroll2", 6}}},
        {"CombineItem", R"({"Seq1":2,"Seq2":3,"Seq3":4})", {{"items", -2}, {"levels", -4}}},
        {"ItemLevelUp", R"({"Seq":3})", {{"levels", 1}, {"gold", -1400}, {"scroll4", -13}}},
        {"SkillLevelUp",
         "",
         {{"enchants", 1}, {"gold", -1500}},
         [](Account& a) {
             // Two enchant levels are held, so the price is 1000 + 2 * 250 = 1500. The five
             // passive levels must not count towards it.
             a.skillLevels = {{eSkill::a001_Multishot, 2}, {eSkill::b001_HP, 5}};
         }},
        {"PSkillLevelUp",
         "",
         {{"passives", 1}, {"gold", -900}},
         [](Account& a) {
             // Two passive levels make the third cost 3 * 300 = 900, whatever the enchants are.
             // The experience is needed because the account's level limits how many passive levels
             // it may hold.
             a.exp = 100000, a.skillLevels = {{eSkill::a001_Multishot, 5}, {eSkill::b001_HP, 2}};
         }},
        {"Reincarnation", R"({"UseType":0})", {{"tickets", -1}}},
        {"Reincarnation", R"({"UseType":1})", {{"gems", -50}}},
        {"Reincarnation", R"({"UseType":2})", {{"reviveVideos", -1}}},
        {"Coupon", R"({"cp":" Quiverlight "})", {{"gold", 20000}, {"gems", 100}}},
        {"NYEvent", "", WithScrolls(Local().catalogue.newYearScrolls, {{"gems", -250}, {"exchanges", -1}})},
        {"BuyCheck_InAppItem", R"({"ID":1})", {}},
        {"BuyCheck_InAppItem", R"({"ID":103})", {}},
        {"Update_PKItem_AD", "", WithScrolls(2, {{"gems", 30}, {"gold", 1200}})},
        {"Update_InAppItem", "", {{"gems", Local().catalogue.Article(402)->Quantity}}, Paid(402)},
        {"Update_PKItem", "", {{"packages", 1}, {"gems", 300}, {"gold", 10000}, {"tickets", 5}}, Paid(1)},
        {"Update_PKItem", "",
         WithScrolls(160, {{"packages", 5}, {"items", 1}, {"levels", 1}, {"key2", 8}, {"gems", 2500}}), Paid(5)},
        {"Update_PKItem", "", WithScrolls(80, {{"key2", 2}, {"key1", 1}}), Paid(102)},
        {"Update_ARItem", "", {{"adRemover", 1}}, Paid(301)},
        {"Update_ARItem", "", {{"adRemover", 2}}, Paid(302)},
    };
    for (const auto& [function, arguments, changes, prepare] : cases) {
        SCOPED_TRACE(function + arguments);
        Reset(prepare);
        Counts expected = CountsOf(Held());
        // Looking the name up with at makes a misspelt count throw, where the index operator would
        // quietly add a new one.
        for (const auto& [what, change] : changes) expected.at(what) += change;
        EXPECT_EQ(CodeOf(Call(function, arguments)), "0");
        // Compares the full maps, so a side effect on a count that the case does not mention fails
        // too.
        EXPECT_EQ(CountsOf(Held()), expected);
    }
}

TEST_F(FunctionsTest, RefuseWithTheirCodesAndChangeNothing) {
    // The general refusal, shared by unknown functions, unreadable arguments, values outside the
    // rules and a full bag. The small codes depend on the function: -1 means too little gold for
    // SkillLevelUp but a missing item for CombineItem.
    const std::string notAllowed = "-99";
    // Where something costs too much, the account is mostly one short of the price: 4 energy for a
    // start that takes 5, 59 gems for a box of 60, 1399 gold for a level of 1400. A check that is
    // off by one would let these through. The id 4294967297 is 2^32 + 1, which would turn into a
    // valid 1 if it were cut to 32 bits.
    const struct {
        std::string function, arguments, code;
        Prepare prepare;
    } cases[] = {
        {"DropTables", "", notAllowed},
        {"SelectPC", "{not json", notAllowed},
        {"SelectPC", R"({"id":"1"})", notAllowed},
        {"SelectPC", R"({"id":4294967297})", notAllowed},
        {"SelectPC", R"({"id":2})", "-1"},
        {"StartGame", "", "-1", Set(&Account::energy, 4)},
        {"StartGame", "", notAllowed, [](Account& a) { a.progress.SelectChapter = 3; }},
        {"Get_InGameData", "", "-1"},
        {"EndGame", "", notAllowed},
        {"SetUserReadOnlyData", R"({"Data":{"SelectChapter":"3"}})", notAllowed},
        {"SetUserReadOnlyData", R"({"Data":{"SelectChapter":"2","Exp":"1"}})", notAllowed},
        {"BuyPC", R"({"id":1})", "-1"},
        {"BuyPC", R"({"id":11})", "-1"},
        {"BuyPC", R"({"id":9})", "-1", Paid(201)},
        {"BuyPC", R"({"id":2})", "-2", Set(&Account::gold, 0)},
        {"Get_Attendance", R"({"AD":false})", "-1", [](Account& a) { a.attendanceOpen = false; }},
        {"Get_Attendance", R"({"AD":true})", notAllowed, Set(&Account::attendanceDays, 14)},
        {"ChapterStageReward", R"({"Chapter":1,"Stage":5})", "-1", [](Account& a) { a.progress = {.BestStage = 4}; }},
        {"ChapterStageReward", R"({"Chapter":1,"Stage":10})", "-1"},
        {"ChapterStageReward", R"({"Chapter":1,"Stage":5})", "-2", [](Account& a) { a.progress.RewardStage = 5; }},
        {"ChapterStageReward", R"({"Chapter":1,"Stage":6})", notAllowed},
        {"BuyGO", R"({"ID":501})", "-1", Set(&Account::gems, 0)},
        {"BuyGO", R"({"ID":401})", notAllowed},
        {"BuyEN", "", "-1", Set(&Account::gems, 99)},
        {"ViewAD", "", "-2", Set(&Account::energyVideos, 0)},
        {"BuyItem_byGem", R"({"Gem":60})", "-2", Set(&Account::gems, 59)},
        {"BuyItem_byGem", R"({"Gem":0})", notAllowed},
        {"BuyItem_byGem", R"({"Gem":260})", notAllowed},
        {"BuyItem_byGem", R"({"Gem":60})", notAllowed, FillBag},
        {"BuyItem_byKey1", R"({"Gem":0})", "-1",
         [](Account& a) {
             // Holds a key of the other kind, to show that one cannot stand in for the other. The
             // case after it does the same the other way round.
             a.keys = {0, 1};
         }},
        {"BuyItem_byKey2", R"({"Gem":0})", "-1",
         [](Account& a) {
             a.keys = {1, 0};
         }},
        {"ViewADBox_Hero", R"({"Gem":0})", "-2", StartBoxTimers},
        {"ViewADBox_Legend", R"({"Gem":0})", "-2", StartBoxTimers},
        {"Del_Item", R"({"Seq":99})", "-1"},
        {"Del_Item", R"({"Seq":7})", notAllowed},
        {"CombineItem", R"({"Seq1":2,"Seq2":3,"Seq3":99})", "-1"},
        {"CombineItem", R"({"Seq1":2,"Seq2":3,"Seq3":2})", "-1"},
        {"CombineItem", R"({"Seq1":2,"Seq2":3,"Seq3":6})", "-2"},
        {"CombineItem", R"({"Seq1":2,"Seq2":3,"Seq3":5})", "-3"},
        {"CombineItem", R"({"Seq1":7,"Seq2":8,"Seq3":9})", "-4"},
        {"ItemLevelUp", R"({"Seq":99})", "-1"},
        {"ItemLevelUp", R"({"Seq":3})", "-2", [](Account& a) { a.scrolls[4] = 12; }},
        {"ItemLevelUp", R"({"Seq":3})", "-3", Set(&Account::gold, 1399)},
        {"ItemLevelUp", R"({"Seq":5})", "-4"},
        {"SkillLevelUp", "", "-1", Set(&Account::gold, 999)},
        {"SkillLevelUp", "", "-2", MaxOutSkills},
        {"SkillLevelUp", "", "-2", [](Account& a) { a.progress.BestChapter = 1; }},
        {"PSkillLevelUp", "", "-1", [](Account& a) { a.skillLevels[eSkill::b001_HP] = 1; }},
        {"PSkillLevelUp", "", "-2", Set(&Account::gold, 299)},
        {"Reincarnation", R"({"UseType":0})", "-1", Set(&Account::reviveTickets, 0)},
        {"Reincarnation", R"({"UseType":1})", "-2", Set(&Account::gems, 49)},
        {"Reincarnation", R"({"UseType":2})", "-3", Set(&Account::reviveVideos, 0)},
        {"Reincarnation", R"({"UseType":3})", notAllowed},
        {"Coupon", R"({"cp":"' OR 1=1 --"})", "-1"},
        {"Coupon", R"({"cp":"quiverlight"})", "-1", [](Account& a) { a.couponsUsed = {"QUIVERLIGHT"}; }},
        {"NYEvent", "", "-1", Set(&Account::gems, 249)},
        {"NYEvent", "", notAllowed, Set(&Account::newYearExchanges, 0)},
        {"BuyCheck_InAppItem", R"({"ID":1})", "-1", Set(&Account::packagesBought, 1)},
        {"BuyCheck_InAppItem", R"({"ID":3})", notAllowed, Set(&Account::packagesBought, 2)},
        {"BuyCheck_InAppItem", R"({"ID":101})", "-2", TakeDayPacks},
        {"BuyCheck_InAppItem", R"({"ID":103})", "-2", TakeDayPacks},
        {"Update_PKItem_AD", "", notAllowed, TakeDayPacks},
        {"Update_InAppItem", "", notAllowed, Paid(1)},
        {"Update_PKItem", "", notAllowed, Paid(201)},
        {"Update_ARItem", "", "-1", Paid(401)},
    };
    for (const auto& [function, arguments, code, prepare] : cases) {
        SCOPED_TRACE(function + arguments + " " + code);
        Reset(prepare);
        // The snapshot covers the purchases as well, so a refused delivery must also leave its
        // payment marked as undelivered.
        const auto before = Stored();
        // CombineItem puts its code into res, the others into error. Reading it with at means that
        // an answer without a code throws and cannot pass as a refusal.
        EXPECT_EQ(Call(function, arguments).at(function == "CombineItem" ? "res" : "error"), code);
        EXPECT_EQ(Stored(), before);
    }
}

TEST_F(FunctionsTest, APurchaseIsDeliveredOnceHoweverOftenItIsAskedFor) {
    // The map type is borrowed here to pair a function with the article it delivers.
    for (const auto& [function, shopId] :
         Counts{{"Update_InAppItem", 401}, {"Update_PKItem", 5}, {"Update_ARItem", 301}}) {
        SCOPED_TRACE(function);
        Reset(Paid(shopId));
        Call(function);
        const auto delivered = Stored();
        // A client that lost the first answer may ask again. It must hear of success, while the
        // account and the ledger stay exactly as the first delivery left them.
        EXPECT_EQ(CodeOf(Call(function)), "0");
        EXPECT_EQ(Stored(), delivered);
        // The ledger was emptied by Reset, so the first entry is the payment of this case. Once it
        // is confirmed nothing is left to deliver, and the same call is refused.
        Local().purchases.Confirm(Local().purchases.Unconfirmed().at(0).id);
        EXPECT_NE(CodeOf(Call(function)), "0");
    }
}

TEST_F(FunctionsTest, TheCheaperLegendBoxOnlyFollowsOneBoughtForGems) {
    Reset({});
    Call("BuyItem_byGem", R"({"Gem":300})");
    // The reduced price is accepted here because the box before it was bought for 300 gems.
    // Together that makes 300 + 260 = 560.
    EXPECT_EQ(CodeOf(Call("BuyItem_byGem", R"({"Gem":260})")), "0");
    EXPECT_EQ(Held().gems, 100000 - 560);
    // A legend box opened with a key comes in between, and after it the reduced price is refused.
    Call("BuyItem_byKey2", R"({"Gem":0})");
    EXPECT_NE(CodeOf(Call("BuyItem_byGem", R"({"Gem":260})")), "0");
}

TEST_F(FunctionsTest, BoxesKeepToTheOddsThatTheShopShows) {
    constexpr int kBoxes = 400;
    const std::map<int, Counts> percents = {{60, {{"a01_Normal", 70}, {"a02_Rare", 30}}},
                                            {300, {{"a02_Rare", 55}, {"a03_Unique", 40}, {"a04_Epic", 5}}}};
    for (const auto& [price, odds] : percents) {
        Counts drawn;
        for (int box = 0; box < kBoxes; ++box) {
            // Starting afresh after 20 boxes keeps gems and bag from running out. In one go, 400
            // boxes at 300 gems would cost 120000, more than the 100000 held, and would not fit
            // into a bag of 250.
            if (box % 20 == 0) Reset({});
            ++drawn[Call("BuyItem_byGem", Json{{"Gem", price}}.dump()).at("Item").at("Grade")];
        }
        // A grade that the shop does not list would add an entry to the map and fail here. This
        // has to come before the loop, where the index operator could add entries itself.
        ASSERT_EQ(drawn.size(), odds.size());
        // Over 400 independent draws a share of 55 percent has a standard deviation of about 2.5
        // points, so a margin of 7 leaves room for chance. A narrower one would fail now and then
        // with the right odds.
        for (const auto& [grade, percent] : odds) EXPECT_NEAR(drawn[grade] * 100.0 / kBoxes, percent, 7) << grade;
    }
}

}  // namespace
}  // namespace ql
