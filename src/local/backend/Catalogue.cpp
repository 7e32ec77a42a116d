/*
 * Builds the read-only data that the server functions consult. `Load` fills one list for each JSON
 * table and then the settings from backend.yaml, and returns the whole by value. The lookups
 * search those lists by one column and hand out pointers into them, so the catalogue must outlive,
 * and stay unchanged for, whoever holds such a pointer.
 */
#include "local/backend/Catalogue.h"

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/DateText.h"

namespace ql {
namespace {

template <class Rows>
void LoadTable(const std::string& name, Rows& rows) {
    ReadTable({.name = name, .json = Assets::Read("tables/" + name + ".json")}, rows);
}

// Searches from the front, so the first of several rows with the same key wins. The column is a
// member pointer, which lets one function serve lists of any row type. The result points into the
// vector, and growing the vector would leave it dangling.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*column, const Key& key) {
    const auto row = std::ranges::find(rows, key, column);
    return row == rows.end() ? nullptr : &*row;
}

NewsItem ReadNewsItem(const Node& item) {
    return {.NewsId = item.At("id").Text(),
            .title = item.At("title").Text(),
            .body = item.At("body").Text(),
            .timestamp = ParseDate(item.At("date").Text())};
}

Catalogue::Gifts ReadGifts(const Node& gifts) {
    return {.gold = gifts.At("gold").As<int>(),
            .gems = gifts.At("gems").As<int>(),
            .heroBoxKeys = gifts.At("heroBoxKeys").As<int>(),
            .reviveTickets = gifts.At("reviveTickets").As<int>(),
            .newYearExchanges = gifts.At("newYearExchanges").As<int>()};
}

Catalogue::RunBudget ReadRunBudget(const Node& run) {
    return {.goldPerMonster = run.At("gold").As<int>(),
            .scrollsOfEachKind = run.At("scrolls").As<int>(),
            .items = run.At("items").As<int>()};
}

// Appends to `news` and `runs` and so expects a fresh catalogue; a second call on the same one
// would double them.
void ReadSettings(const Node& file, Catalogue& catalogue) {
    catalogue.status = file.At("status").Text();
    for (const auto& [version, day] : file.At("versions").Entries()) catalogue.versions[version] = day.Text();
    catalogue.coupons = file["coupons"].As<std::vector<std::string>>();
    for (const Node& item : file["news"].Items()) catalogue.news.push_back(ReadNewsItem(item));
    catalogue.newAccount = ReadGifts(file.At("newAccount"));
    catalogue.dailyEnergyVideos = file.At("daily").At("energyVideos").As<int>();
    catalogue.dailyReviveVideos = file.At("daily").At("reviveVideos").As<int>();
    catalogue.freeBoxHours = file.At("freeBoxHours").As<std::vector<int>>();
    catalogue.newYearScrolls = file.At("newYearScrolls").As<int>();
    // The order in the file is what ties a budget to its chapter, since the entries carry no
    // chapter number: the first entry lands at index 0 and belongs to the first chapter.
    for (const Node& run : file.At("runs").Items()) catalogue.runs.push_back(ReadRunBudget(run));
}

}  // namespace

Catalogue Catalogue::Load() {
    Catalogue catalogue;
    LoadTable("attendance", catalogue.attendance);
    LoadTable("chapterinfo", catalogue.chapters);
    LoadTable("chapterreward", catalogue.chapterRewards);
    LoadTable("item", catalogue.items);
    LoadTable("player", catalogue.heroines);
    LoadTable("shop", catalogue.shop);
    LoadTable("skill", catalogue.skills);
    LoadTable("userlevel", catalogue.levels);
    ReadSettings(Assets::Load("backend.yaml"), catalogue);
    return catalogue;
}

const ChapterInfoData* Catalogue::Chapter(int chapter) const {
    return FindRow(chapters, &ChapterInfoData::Chapter, chapter);
}

const PlayerData* Catalogue::Heroine(int number) const {
    return FindRow(heroines, &PlayerData::Player, number);
}

const ShopData* Catalogue::Article(int shopId) const {
    return FindRow(shop, &ShopData::ID, shopId);
}

const ShopData* Catalogue::Product(const std::string& productId) const {
    // Without this check, an empty id would match the first article whose `GoogleID` is empty, and
    // the caller would take that for a real product.
    return productId.empty() ? nullptr : FindRow(shop, &ShopData::GoogleID, productId);
}

const SkillData* Catalogue::Skill(eSkill skill) const {
    return FindRow(skills, &SkillData::SkillID, skill);
}

}  // namespace ql
