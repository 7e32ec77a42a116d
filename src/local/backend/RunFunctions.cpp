/*
 * The back end's side of one run, from payment to credit. StartGame spends energy, draws what the
 * run may bring and keeps that grant in the account's run, where GetInGameData can read it again.
 * EndGame holds the client's report against the grant, credits gold, scrolls, items and progress,
 * then closes the run and keeps its answer for a repeated request. A revival only takes its price.
 * Claims that break a limit are refused with a code that the client can tell apart, or with the
 * default one.
 */
#include <algorithm>
#include <limits>

#include "data/records/Truncate.h"
#include "local/backend/Functions.h"

namespace ql::backend {
namespace {

constexpr size_t kStartSkills = 6;

// The row must exist, so a chapter that the catalogue doesn't know is refused here instead of
// being read through a null pointer.
int LastStage(const Catalogue& catalogue, int chapter) {
    const ChapterInfoData* row = catalogue.Chapter(chapter);
    Require(row != nullptr);
    return row->MaxStage;
}

/// The start room offers what a level-up would, less the heal: she is unhurt there.
std::vector<eSkill> DrawStartSkills(Request& request, int chapter) {
    std::vector<eSkill> pool;
    for (const SkillData& skill : request.catalogue.skills) {
        if (skill.Passive || skill.InGame <= 0 || skill.Vchapter > chapter) continue;
        // The extra life is left out as well as the heal.
        if (skill.SkillID != eSkill::a025_ExtraLife && skill.SkillID != eSkill::a028_NowHeal)
            pool.push_back(skill.SkillID);
    }
    std::vector<eSkill> drawn;
    // Drawn without replacement: erasing the drawn skill from the pool keeps the six distinct. The
    // pool must therefore start with at least six skills, or a later draw would have nothing to
    // choose from.
    while (drawn.size() < kStartSkills) {
        drawn.push_back(request.Draw(pool));
        std::erase(pool, drawn.back());
    }
    return drawn;
}

ChapterServerData DrawGrant(Request& request, int chapter) {
    // Chapters count from 1 and the budgets from 0, so chapter 1 reads the first entry.
    const Catalogue::RunBudget& budget = request.catalogue.runs.at(chapter - 1);
    ChapterServerData grant;
    grant.GoldPerMob = budget.goldPerMonster;
    grant.arr_MaxScroll.fill(budget.scrollsOfEachKind);
    for (int i = 0; i < budget.items; ++i) grant.list_Item.push_back(request.DrawItemType());
    grant.list_SkillIndex = DrawStartSkills(request, chapter);
    return grant;
}

std::string GrantText(const ChapterServerData& grant) {
    // ItemID stays null when no item was granted. The first numbered key turns it into an object,
    // so two items give the keys "0" and "1" inside it, while scrolls and skills are numbered in
    // the outer object's own keys.
    Json text = {{"GoldPerMob", grant.GoldPerMob}, {"ItemID", nullptr}};
    for (int kind = 0; kind < kScrollKinds; ++kind)
        text["MaxScroll" + std::to_string(kind)] = grant.arr_MaxScroll[kind];
    for (size_t i = 0; i < grant.list_Item.size(); ++i)
        text["ItemID"][std::to_string(i)] = EnumName(grant.list_Item[i]);
    for (size_t i = 0; i < grant.list_SkillIndex.size(); ++i) {
        text["Skill" + std::to_string(i)] = EnumName(grant.list_SkillIndex[i]);
    }
    return text.dump();
}

/// The best gold bonus that this account can bring: a heroine's gift, the gold skill and two epic rings.
float BestGoldBonus(const Request& request) {
    // Added whether or not the account owns such rings, because the result is an upper bound and
    // not the actual bonus.
    constexpr float kTwoRings = 0.2f;
    float gift = 0;
    for (const PlayerData& heroine : request.catalogue.heroines) {
        if (heroine.Skill == ePlayerSkill::Gold && request.account.heroines.contains(heroine.Player)) {
            // Gifts don't add up: of all the gold heroines owned, only the largest gift counts.
            gift = std::max(gift, heroine.Value);
        }
    }
    const SkillData* row = request.catalogue.Skill(eSkill::a048_PropertyGod);
    // Works on a copy, since the account's level has to be written into the row before its value
    // is computed. Without a row a default one stands in.
    SkillData skill = row ? *row : SkillData{};
    skill.OutGameLv = request.account.SkillLevel(eSkill::a048_PropertyGod);
    return gift + skill.EnchantedValue() + kTwoRings;
}

/// More gold than the luckiest honest run can bring. The back end doesn't know the rooms, so it takes each to be
/// crowded, with summons on top, and to end in a roulette that pays gold.
int GoldLimit(const Request& request) {
    constexpr int kMonstersPerRoom = 30;
    constexpr int kPlainCoinsPerMonster = 10;
    constexpr int kRouletteGoldPerChapter = 100;
    constexpr int kShowerGoldPerChapter = 15 * 25;
    const Run& run = request.account.run;
    // The extra coin leaves room above the truncated product, and the floor of ten covers grants
    // that pay less than plain coins do.
    const int perMonster =
        std::max(TruncatedProduct(run.grant.GoldPerMob, 1 + BestGoldBonus(request)) + 1, kPlainCoinsPerMonster);
    // For example, 31 gold a monster in chapter 2 makes 30 * 31 + 200 = 1130 a room. Twenty stages
    // then allow 22600, and the showers add 750 for a limit of 23350.
    const int perRoom = kMonstersPerRoom * perMonster + kRouletteGoldPerChapter * run.chapter;
    return LastStage(request.catalogue, run.chapter) * perRoom + kShowerGoldPerChapter * run.chapter;
}

void CollectGold(Request& request) {
    constexpr int kTooMuchGold = -1;
    const int gold = request.arguments.Int("Gold");
    // Both ends are checked before the balance changes, so a negative amount can't take gold away.
    Require(gold >= 0 && gold <= GoldLimit(request), kTooMuchGold);
    request.account.gold += gold;
}

/// Returns the new totals.
Json CollectScrolls(Request& request) {
    constexpr int kTooManyOfFirstKind = -2;
    Account& account = request.account;
    Json totals;
    for (int kind = 0; kind < kScrollKinds; ++kind) {
        const int found = request.arguments.Int("Scroll" + std::to_string(kind));
        // Each kind has its own refusal code, counting down: -2 for kind 0, -3 for kind 1 and so
        // on.
        Require(found >= 0 && found <= account.run.grant.arr_MaxScroll[kind], kTooManyOfFirstKind - kind);
        totals[ScrollKey(kind)] = account.scrolls[kind] += found;
    }
    return totals;
}

/// Returns the new items by their numbers. They are kept even when the bag is full.
Json CollectItems(Request& request) {
    // A copy, because claimed entries are struck off it while the run's grant stays whole.
    std::vector<eEquipType> allowed = request.account.run.grant.list_Item;
    // An explicit object, so that a report without items is answered with {} and not with null.
    Json items = Json::object();
    for (const std::string& name : request.arguments.Texts("Items")) {
        const auto type = std::ranges::find(allowed, name, EnumName<eEquipType>);
        Require(type != allowed.end());
        // The item must be added before the erase below, which invalidates the iterator. Striking
        // off one entry for each claim means that two items of a type need two entries in the
        // grant.
        items[std::to_string(request.account.AddItem(*type, eGrade::a01_Normal).seq)] = name;
        allowed.erase(type);
    }
    return items;
}

void RecordProgress(Request& request, bool cleared) {
    Account& account = request.account;
    ChapterStageData& progress = account.progress;
    // Must be read before BestChapter is raised below; afterwards the chapter just played would no
    // longer count as the frontier.
    const bool atFrontier = account.run.chapter == progress.BestChapter;
    const int lastStage = LastStage(request.catalogue, account.run.chapter);
    const bool opensChapter = cleared && atFrontier && progress.BestChapter < MyValue::MaxChapter;
    if (opensChapter) {
        // Clearing chapter 3 at the frontier, for instance, selects chapter 4 and starts its best
        // stage at 1.
        progress.SelectChapter = ++progress.BestChapter;
        progress.BestStage = 1;
    } else if (cleared && atFrontier) {
        // Reached when the final chapter is cleared: there is none to open, so the best stage goes
        // to its end.
        progress.BestStage = lastStage;
    }

    for (const auto& [key, value] : request.arguments.UserData("Data")) {
        if (key == "Exp") {
            // The client sends its new total, not the gain. With 100 held and a limit of 40,
            // values from 100 to 140 pass.
            Require(value >= account.exp && value - account.exp <= account.run.expLimit);
            account.exp = value;
        } else if (key == "BestStage") {
            // Stages count only in the frontier chapter. If the run has just opened the next one,
            // the sole value accepted is 1.
            Require(atFrontier && value >= 1 && value <= (opensChapter ? 1 : lastStage));
            progress.BestStage = std::max(progress.BestStage, value);
        } else {
            // The chapter numbers were already set above, so the client's values are only compared
            // with them. Any other key is refused.
            Require((key == "BestChapter" || key == "SelectChapter") && opensChapter && value == progress.BestChapter);
        }
    }
}

/// Returns the run's length in milliseconds.
int RecordTime(Request& request, bool cleared) {
    const Run& run = request.account.run;
    // A clock that was set back gives 0, and a run too long for an int gives the largest int.
    const int time = static_cast<int>(
        std::clamp<std::int64_t>((request.now - run.startedAt).count(), 0, std::numeric_limits<int>::max()));
    if (cleared && time > 0) {
        // The first clear of a chapter stores its time. Later ones find the stored entry, which
        // try_emplace leaves alone, and lower it if they were faster.
        int& best = request.account.clearTimes.try_emplace(run.chapter, time).first->second;
        best = std::min(best, time);
    }
    return time;
}

}  // namespace

Json StartGame(Request& request) {
    constexpr int kNotEnoughEnergy = -1;
    Account& account = request.account;
    const int chapter = account.progress.SelectChapter;
    Require(chapter <= account.progress.BestChapter);
    Spend(account.energy, Offers::kRunEnergy, kNotEnoughEnergy);

    // Replaces the whole run, so the report and answer kept from the previous one go too, and its
    // EndGame can no longer be repeated.
    account.run = {.open = true,
                   .chapter = chapter,
                   .startedAt = request.now,
                   .grant = DrawGrant(request, chapter),
                   .expLimit = Offers::RunExp(chapter, LastStage(request.catalogue, chapter))};
    account.rebuyOffered = false;
    return Success({{"ChapterData", GrantText(account.run.grant)}, {"Currency", Currencies(account)}});
}

Json GetInGameData(Request& request) {
    constexpr int kNoRun = -1;
    Require(request.account.run.open, kNoRun);
    // Reads the stored grant and draws nothing, so repeated calls during a run give the same text.
    return Success({{"data", GrantText(request.account.run.grant)}});
}

Json Reincarnation(Request& request) {
    constexpr int kNoTicket = -1, kNotEnoughGems = -2, kNoVideosLeft = -3;
    // The values are the client's UseType numbers, 0 to 2, so their order matters.
    enum Payment { kTicket, kGems, kVideo };
    Account& account = request.account;
    switch (request.arguments.Int("UseType")) {
        case kTicket: Spend(account.reviveTickets, 1, kNoTicket); break;
        case kGems: Spend(account.gems, Offers::kReviveGems, kNotEnoughGems); break;
        case kVideo: Spend(account.reviveVideos, 1, kNoVideosLeft); break;
        default: throw Refusal{};
    }
    return Success();
}

Json EndGame(Request& request) {
    Account& account = request.account;
    Run& run = account.run;
    if (!run.open) {
        // A closed run answers only a repeat of the very report that closed it, with the stored
        // answer and without crediting anything again. Other arguments are refused.
        Require(run.report == request.arguments.Dump());
        return Json::parse(run.answer);
    }

    const bool cleared = request.arguments.Bool("ChapterClear");
    CollectGold(request);
    const Json scrolls = CollectScrolls(request);
    const Json items = CollectItems(request);
    RecordProgress(request, cleared);
    // Built after the collecting and recording above, so that it shows the new balances and
    // experience.
    const Json answer = Success({{"Currency", Currencies(account)},
                                 {"Exp", account.exp},
                                 {"Scroll", scrolls},
                                 {"Items", items},
                                 {"Time", RecordTime(request, cleared)}});
    run.open = false;
    run.report = request.arguments.Dump();
    run.answer = answer.dump();
    return answer;
}

}  // namespace ql::backend
