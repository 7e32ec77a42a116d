/*
 * Opens boxes, and salvages, combines and upgrades items. Each function changes the request's
 * account directly and signals failure by throwing through `Require` or `Spend`. Since a refusal
 * discards the whole edit, a function may take payment or remove items before its last check has
 * passed. The three ways to pay for a box all end in `OpenBox`, which draws the item and builds
 * the reply.
 */
#include <algorithm>

#include "data/records/EquipRules.h"
#include "local/backend/Functions.h"
#include "platform/core/DateText.h"

namespace ql::backend {
namespace {

// Walks the odds, taking each share off the roll until the roll falls inside one. With shares of
// 70, 25 and 5, a roll of 80 passes the first, becomes 10, and gives the second grade.
eGrade DrawGrade(Random& random, std::span<const Offers::GradeOdds> odds) {
    int roll = random.Index(100);
    for (const auto& [grade, percent] : odds) {
        if (roll < percent) return grade;
        roll -= percent;
    }
    // Reached only when the shares add up to less than the roll needs; the last grade takes the
    // remainder. The odds must not be empty.
    return odds.back().grade;
}

Json OpenBox(Request& request, Box box) {
    // Callers have already taken the gems or the key by now. A full inventory refuses the call,
    // which also gives the payment back.
    Require(std::ssize(request.account.items) < MyValue::MaxInventoryCount);
    const eGrade grade = box == kHeroBox ? DrawGrade(request.random, Offers::kHeroBoxOdds)
                                         : DrawGrade(request.random, Offers::kLegendBoxOdds);
    request.account.rebuyOffered = false;
    return Success({{"Item", ItemObject(request.account.AddItem(request.DrawItemType(), grade))}});
}

// Returns a reference to the account's own item, so changes through it are kept. Don't use it
// after that item is removed.
OwnedItem& ItemNamed(Request& request, const std::string& argument, int codeWhenMissing) {
    OwnedItem* item = request.account.FindItem(request.arguments.Long(argument));
    Require(item != nullptr, codeWhenMissing);
    return *item;
}

int& ScrollsFor(Account& account, const OwnedItem& item) {
    return account.scrolls.at(ScrollKindOf(EquipRules::KindOf(item.type)));
}

}  // namespace

Json OpenBoxWithGems(Request& request) {
    constexpr int kNotEnoughGems = -2;
    Account& account = request.account;
    const int price = request.arguments.Int("Gem");
    // The rebuy price counts only while the offer stands. Without the offer it matches neither box
    // and is refused as not allowed.
    const bool legend =
        price == Offers::kLegendBoxGems || (price == Offers::kLegendBoxRebuyGems && account.rebuyOffered);
    Require(legend || price == Offers::kHeroBoxGems);
    Spend(account.gems, price, kNotEnoughGems);
    Json reply = OpenBox(request, legend ? kLegendBox : kHeroBox);
    // Must follow `OpenBox`, which withdraws the offer for every kind of box. A legend box bought
    // at either price thus brings the offer back, and a hero box ends it.
    account.rebuyOffered = legend;
    return reply;
}

Json OpenBoxWithKey(Request& request, Box box) {
    constexpr int kNoKey = -1;
    Require(request.arguments.Int("Gem") == 0);
    Spend(request.account.keys[box], 1, kNoKey);
    return OpenBox(request, box);
}

Json OpenFreeBox(Request& request, Box box) {
    constexpr int kTooEarly = -2;
    Require(request.arguments.Int("Gem") == 0);
    DateTime& freeAt = request.account.freeBoxAt[box];
    Require(request.now >= freeAt, kTooEarly);
    // Counts from now and not from the old `freeAt`, so boxes don't pile up while the player is
    // away. `freeAt` is a reference, so this also updates the account.
    freeAt = request.now + std::chrono::hours(request.catalogue.freeBoxHours.at(box));
    Json reply = OpenBox(request, box);
    reply["BoxTime"] = FormatDate(freeAt);
    return reply;
}

Json DeleteItem(Request& request) {
    constexpr int kNoSuchItem = -1;
    // A copy, because the grade and type are still needed after the item is removed.
    const OwnedItem item = ItemNamed(request, "Seq", kNoSuchItem);
    const auto salvage = Offers::SalvageOf(item.grade);
    Require(salvage.has_value());
    request.account.RemoveItem(item.seq);
    request.account.gold += salvage->gold;
    ScrollsFor(request.account, item) += salvage->scrolls;
    return Success();
}

Json CombineItem(Request& request) {
    constexpr int kNotThreeItems = -1, kTypesDiffer = -2, kGradesDiffer = -3, kHighestGrade = -4;
    // This reply has its code under "res" where the others use "error"; `RunFunction` makes the
    // same exception for its refusals.
    Json reply = {{"res", "0"}};
    std::vector<OwnedItem> parts;
    // Each is taken away as it is found, so the same item given twice is missing the second time.
    for (int n = 1; n <= EquipRules::kCombineCount; ++n) {
        parts.push_back(ItemNamed(request, "Seq" + std::to_string(n), kNotThreeItems));
        request.account.RemoveItem(parts.back().seq);
        reply["RevokeItemSeq" + std::to_string(n)] = parts.back().seq;
    }
    // The item with the highest level stands for all three: the parts match when each has its type
    // and its grade. Levels may differ, and the new item keeps the highest, so parts at 3, 7 and 5
    // give an item at 7.
    const OwnedItem best = std::ranges::max(parts, {}, &OwnedItem::level);
    Require(std::ranges::count(parts, best.type, &OwnedItem::type) == std::ssize(parts), kTypesDiffer);
    Require(std::ranges::count(parts, best.grade, &OwnedItem::grade) == std::ssize(parts), kGradesDiffer);
    Require(best.grade < eGrade::a06_Legend, kHighestGrade);
    // Relies on the grades being numbered without gaps in rising order. The check above keeps the
    // step from going past the legend grade.
    const auto nextGrade = static_cast<eGrade>(static_cast<int>(best.grade) + 1);
    reply["NewItem"] = ItemObject(request.account.AddItem(best.type, nextGrade, best.level));
    return reply;
}

Json ItemLevelUp(Request& request) {
    constexpr int kNoSuchItem = -1, kNotEnoughScrolls = -2, kNotEnoughGold = -3, kHighestLevel = -4;
    OwnedItem& item = ItemNamed(request, "Seq", kNoSuchItem);
    Require(item.level < EquipRules::MaxLevel(item.grade), kHighestLevel);
    const EquipRules::UpgradeCost cost = EquipRules::CostOfUpgrade(item.level);
    // If the gold then falls short, the refusal restores these scrolls too. The cost was read from
    // the level before the upgrade.
    Spend(ScrollsFor(request.account, item), cost.scrolls, kNotEnoughScrolls);
    Spend(request.account.gold, cost.gold, kNotEnoughGold);
    return Success({{"Level", ++item.level}});
}

}  // namespace ql::backend
