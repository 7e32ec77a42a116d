/*
 * Answers the game's requests about the account: its data, attendance, chapter rewards, coupons
 * and skill levels. Each function takes its arguments from the Request, checks them with Require,
 * changes the account and returns Json. A failed Require has to end the call, since the lines
 * after it use what it checked, and its second argument is the code for that refusal. Both skill
 * upgrades share the helpers at the top, which split the catalogue's skills into passive skills
 * and run skills.
 */
#include <algorithm>
#include <cctype>

#include "local/backend/Functions.h"
#include "platform/core/DateText.h"
#include "platform/core/Strings.h"

namespace ql::backend {
namespace {

enum class Skills { Run, Passive };

bool IsAmong(Skills group, const SkillData& skill) {
    return skill.Passive == (group == Skills::Passive);
}

Json SkillLevelsValue(const Request& request, Skills group) {
    Json levels = Json::object();
    for (const SkillData& skill : request.catalogue.skills) {
        if (IsAmong(group, skill)) levels[EnumName(skill.SkillID)] = request.account.SkillLevel(skill.SkillID);
    }
    // The levels are dumped to text inside the object, so a reader has to parse Value a second
    // time. Skills still at level 0 are included.
    return {{"Value", levels.dump()}};
}

// The sum over the group sets the price of the next level, and for passive skills it is also held
// against the account's level.
int LevelsBought(const Request& request, Skills group) {
    int total = 0;
    for (const SkillData& skill : request.catalogue.skills) {
        if (IsAmong(group, skill)) total += request.account.SkillLevel(skill.SkillID);
    }
    return total;
}

std::vector<eSkill> RaisableSkills(const Request& request, Skills group) {
    const Account& account = request.account;
    std::vector<eSkill> raisable;
    for (const SkillData& skill : request.catalogue.skills) {
        // A skill joins the draw once the player's best chapter has reached its Vchapter, and
        // leaves it at MaxLv.
        const bool unlocked = skill.Vchapter <= account.progress.BestChapter;
        if (IsAmong(group, skill) && unlocked && account.SkillLevel(skill.SkillID) < skill.MaxLv) {
            raisable.push_back(skill.SkillID);
        }
    }
    return raisable;
}

/// Returns the name of the skill that was raised.
std::string RaiseOneOf(Request& request, const std::vector<eSkill>& skills) {
    // The list must not be empty; both callers check that before they take any gold.
    const eSkill skill = request.Draw(skills);
    // A skill without an entry starts from 0, so its first raise gives level 1.
    ++request.account.skillLevels[skill];
    return EnumName(skill);
}

std::string OwnedHeroinesText(const Request& request) {
    Json owned = Json::object();
    for (const PlayerData& heroine : request.catalogue.heroines) {
        // Heroines that are not owned are listed too, as false, under their number written as
        // text.
        owned[std::to_string(heroine.Player)] = request.account.heroines.contains(heroine.Player);
    }
    return owned.dump();
}

std::string PlainCouponCode(std::string_view typed) {
    // Coupon codes are compared and remembered in this form, so " abc " and "ABC" are the same
    // coupon.
    std::string code(Trim(typed));
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return code;
}

}  // namespace

Json GetUserReadOnlyData(Request& request) {
    Account& account = request.account;
    // This read also changes the account: fetching the data withdraws the cheaper legend box.
    account.rebuyOffered = false;
    const Json attendance = {{"CanGetAttendance", account.attendanceOpen},
                             {"GetAttendanceCount", account.attendanceDays}};
    const Json others = {{"ReincarnationAD", account.reviveVideos},
                         {"ADRemover", account.adRemover},
                         {"ADRemoverTime", FormatDate(account.adRemoverAt)}};
    // EnergyADTime is the start of the day after the account's current one, when BeginDay renews
    // the video counts. PCBuy, Attendance and ETC are JSON written as text, not nested objects.
    Json data = {{"Agree", account.agreed},
                 {"Key1", account.keys[kHeroBox]},
                 {"Key2", account.keys[kLegendBox]},
                 {"BoxTime1", FormatDate(account.freeBoxAt[kHeroBox])},
                 {"BoxTime2", FormatDate(account.freeBoxAt[kLegendBox])},
                 {"SelectChapter", account.progress.SelectChapter},
                 {"BestChapter", account.progress.BestChapter},
                 {"BestStage", account.progress.BestStage},
                 {"RewardChapter", account.progress.RewardChapter},
                 {"RewardStage", account.progress.RewardStage},
                 {"Exp", account.exp},
                 {"EnergyAD", account.energyVideos},
                 {"EnergyADTime", FormatDate(account.day + std::chrono::days(1))},
                 {"Reincarnation", account.reviveTickets},
                 {"DayPakage1Time", FormatDate(account.dayPackAt[0])},
                 {"DayPakage2Time", FormatDate(account.dayPackAt[1])},
                 {"DayPakage3Time", FormatDate(account.dayPackAt[2])},
                 {"Pakage", account.packagesBought},
                 {"SelectPC", account.selectedHeroine},
                 {"PCBuy", OwnedHeroinesText(request)},
                 {"PSkillData", SkillLevelsValue(request, Skills::Passive)},
                 {"SkillData", {{"SkillData", SkillLevelsValue(request, Skills::Run)}}},
                 {"Attendance", attendance.dump()},
                 {"ETC", others.dump()},
                 {"key", account.cipherKey},
                 {"NYEvent2019", account.newYearExchanges}};
    for (int kind = 0; kind < kScrollKinds; ++kind) data["Scroll" + std::to_string(kind)] = account.scrolls[kind];
    return data;
}

Json SetUserReadOnlyData(Request& request) {
    ChapterStageData& progress = request.account.progress;
    for (const auto& [key, value] : request.arguments.UserData("Data")) {
        // SelectChapter is the one key a client may write, and only with a chapter from 1 up to
        // the best one reached. Any other key is refused.
        Require(key == "SelectChapter" && value >= 1 && value <= progress.BestChapter);
        progress.SelectChapter = value;
    }
    return Success();
}

Json Agree(Request& request) {
    request.account.agreed = true;
    return Success();
}

Json SelectPC(Request& request) {
    constexpr int kNotOwned = -1;
    const int heroine = request.arguments.Int("id");
    Require(request.account.heroines.contains(heroine), kNotOwned);
    request.account.selectedHeroine = heroine;
    return Success();
}

Json GetAttendance(Request& request) {
    constexpr int kAlreadyClaimed = -1;
    Account& account = request.account;
    const bool doubled = request.arguments.Bool("AD");
    // BeginDay opens attendance again, so a second claim on the same day is answered with -1.
    Require(account.attendanceOpen, kAlreadyClaimed);
    account.attendanceOpen = false;

    const auto& calendar = request.catalogue.attendance;
    // The count goes up before the search, so an account with 0 claims looks for day 1 and one
    // with 3 looks for day 4.
    const auto day = std::ranges::find(calendar, ++account.attendanceDays, &AttendanceData::Day);
    // The last day's reward can't be doubled, and asking for it with AD set is refused rather than
    // paid once.
    Require(day != calendar.end() && !(doubled && day->Day == Offers::kLastAttendanceDay));
    // An amount of 100 becomes 200 when doubled. Goods that yield no item are answered with seq 0
    // and item "0".
    const auto item = request.Grant({day->Goods, day->Amount * (doubled ? 2 : 1)});
    return Success({{"seq", item ? item->seq : 0}, {"item", item ? EnumName(item->type) : "0"}});
}

Json ChapterStageReward(Request& request) {
    constexpr int kNotEarned = -1, kAlreadyClaimed = -2;
    Account& account = request.account;
    ChapterStageData& progress = account.progress;
    // Pairs compare by chapter first and stage second, so (2, 30) comes before (3, 1).
    const auto placeOf = [](const ChapterRewardData& row) { return std::pair(row.Chapter, row.Stage); };
    const std::pair asked(request.arguments.Int("Chapter"), request.arguments.Int("Stage"));
    const std::pair lastClaimed(progress.RewardChapter, progress.RewardStage);
    const auto& rewards = request.catalogue.chapterRewards;
    // The rows must be sorted by chapter and stage, because the row before this one is taken as
    // the reward that should have been claimed already. With rows at stages 10, 20 and 30 of
    // chapter 1 and the last claim at 10, asking for 20 passes that check and asking for 30 is
    // refused.
    const auto reward = std::ranges::find(rewards, asked, placeOf);
    Require(reward != rewards.end());
    // This also refuses anything earlier than the last claim, not just the same reward again.
    Require(asked > lastClaimed, kAlreadyClaimed);
    Require(asked <= std::pair(progress.BestChapter, progress.BestStage), kNotEarned);
    // Only the last claim is remembered, so a reward that was skipped would be lost.
    Require(reward == rewards.begin() || placeOf(*std::prev(reward)) <= lastClaimed, kNotEarned);

    // Chapter and stage move together, as the two halves of one mark that the next claim is
    // compared with.
    std::tie(progress.RewardChapter, progress.RewardStage) = asked;
    // This may lift the energy above its maximum, and RechargeEnergy leaves the surplus alone.
    account.energy += reward->Energy;
    account.gems += reward->Gem;
    // Key names the box that the reward's key opens: 1 for the hero box, 2 for the legend box.
    // Other values add no key.
    if (reward->Key == 1) ++account.keys[kHeroBox];
    if (reward->Key == 2) ++account.keys[kLegendBox];
    return Success(
        {{"Currency", Currencies(account)}, {"Key1", account.keys[kHeroBox]}, {"Key2", account.keys[kLegendBox]}});
}

Json Coupon(Request& request) {
    constexpr int kWrongCoupon = -1;
    const std::string code = PlainCouponCode(request.arguments.Text("cp"));
    // The catalogue's codes are put through the same conversion, so their case and outer spaces
    // don't matter either.
    Require(std::ranges::count(request.catalogue.coupons, code, PlainCouponCode) > 0, kWrongCoupon);
    // insert reports false for a code already in the set, so a used coupon gets the same answer as
    // a wrong one.
    Require(request.account.couponsUsed.insert(code).second, kWrongCoupon);
    request.account.gold += Offers::kCouponGold;
    request.account.gems += Offers::kCouponGems;
    return Success();
}

Json SkillLevelUp(Request& request) {
    constexpr int kNotEnoughGold = -1, kNothingToRaise = -2;
    const std::vector<eSkill> skills = RaisableSkills(request, Skills::Run);
    // Checked before Spend, so no gold is taken when there is nothing to raise. The best chapter
    // must also be past the first.
    Require(request.account.progress.BestChapter > 1 && !skills.empty(), kNothingToRaise);
    // The price follows the levels bought so far, counted before the new one is added.
    Spend(request.account.gold, Offers::EnchantGold(LevelsBought(request, Skills::Run)), kNotEnoughGold);
    return Success({{"Currency", Currencies(request.account)}, {"SkillID", RaiseOneOf(request, skills)}});
}

Json PassiveSkillLevelUp(Request& request) {
    constexpr int kLevelTooLow = -1, kNotEnoughGold = -2;
    const int bought = LevelsBought(request, Skills::Passive);
    const std::vector<eSkill> skills = RaisableSkills(request, Skills::Passive);
    // The passive levels bought must be fewer than the account's level: at level 5 a fifth
    // purchase passes and a sixth is refused. Having no skill left to raise gives the same code.
    Require(bought < LevelAtExp(request.catalogue.levels, request.account.exp) && !skills.empty(), kLevelTooLow);
    Spend(request.account.gold, Offers::PassiveLevelUpGold(bought), kNotEnoughGold);
    return Success({{"Currency", Currencies(request.account)}, {"SelectSkillID", RaiseOneOf(request, skills)}});
}

}  // namespace ql::backend
