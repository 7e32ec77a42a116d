/*
 * Purchases and the goods they bring. Articles priced in the game's own currencies are paid and
 * credited in one call. Those bought with real money go through the purchase ledger:
 * ConsumePurchase finds a matching unconfirmed entry, marks it delivered and tells whether its
 * goods are still due. The gem, package and ad remover deliveries can thus be asked for again
 * after a lost reply, and then report the account without granting twice.
 */
#include <algorithm>

#include "local/backend/Functions.h"
#include "local/backend/PurchaseLedger.h"
#include "platform/core/DateText.h"

namespace ql::backend {
namespace {

struct PaidArticle {
    const ShopData& row;
    /// False when the goods were granted before, but the reply was lost and the client is asking again.
    bool due = false;
};

/// Consumes the newest unconfirmed purchase that matches, and one that is still due before one that is not.
template <class Predicate>
PaidArticle ConsumePurchase(Request& request, Predicate matches, int codeWhenUnpaid = Refusal::kNotAllowed) {
    std::vector<PurchaseLedger::Entry> purchases = request.purchases.Unconfirmed();
    std::ranges::reverse(purchases);
    // False sorts before true, and the stable sort keeps newest first within each group. With A
    // due, B delivered and C due, from oldest to newest, the order becomes C, A, B.
    std::ranges::stable_sort(purchases, {}, &PurchaseLedger::Entry::delivered);
    for (const PurchaseLedger::Entry& purchase : purchases) {
        const ShopData* row = request.catalogue.Product(purchase.productId);
        // Purchases of unknown products or of another sort are passed over and stay as they are,
        // for the call that handles them.
        if (!row || !matches(*row)) continue;
        request.purchases.MarkDelivered(purchase.id);
        // Reads the copy taken before the entry was marked, so it still tells whether this call is
        // the first delivery.
        return {.row = *row, .due = !purchase.delivered};
    }
    throw Refusal{codeWhenUnpaid};
}

bool TakenToday(const Request& request, int dayPackIndex) {
    // Compares calendar days, not elapsed hours: a pack taken at 23:50 is available again at
    // 00:10. A stored date later than today also counts as taken.
    return StartOfDay(request.account.dayPackAt.at(dayPackIndex)) >= StartOfDay(request.now);
}

void GrantPackage(Request& request, int shopId, Json& reply) {
    // Goods that are not equipment need an entry here, because the lookup below throws for a
    // missing kind.
    static const std::map<eGoods, std::string> kReplyKeys = {
        {eGoods::a01_Money_GO, "addgold"},       {eGoods::a02_Money_GE, "addgem"},
        {eGoods::a03_Key1, "addkey1"},           {eGoods::a04_Key2, "addkey2"},
        {eGoods::a07_Reincarnation, "addreinc"}, {eGoods::a13_ScrollAll, "addscroll"}};
    for (const Offers::Goods& goods : Offers::PackageContents(shopId)) {
        // Grant returns an item only for equipment. Other goods are reported by amount, as text
        // like the rest of the reply.
        if (const auto item = request.Grant(goods)) {
            reply["item"] = EnumName(item->type);
            reply["seq"] = std::to_string(item->seq);
        } else {
            reply[kReplyKeys.at(goods.kind)] = std::to_string(goods.amount);
        }
    }
    if (Offers::IsDayPack(shopId)) {
        const int index = Offers::DayPackIndex(shopId);
        request.account.dayPackAt.at(index) = request.now;
        // Indices start at 0 but the reply's keys at 1, so index 0 is reported as daypack1.
        reply["daypack" + std::to_string(index + 1)] = FormatDate(request.now);
    } else {
        // Keeps the highest package number, so delivering an earlier one late can't lower it.
        request.account.packagesBought = std::max(request.account.packagesBought, shopId);
    }
}

void GrantAdRemover(Account& account, int shopId, DateTime now) {
    // Nothing replaces a permanent remover, not even a month bought later.
    if (account.adRemover == AdRemover::Permanent) return;
    const bool extends = shopId == Offers::kMonthAdRemoverId && account.adRemover == AdRemover::Month;
    // A further month moves the stored date on by its days instead of starting again from now.
    account.adRemoverAt = extends ? account.adRemoverAt + std::chrono::days(Offers::kAdRemoverDays) : now;
    account.adRemover = shopId == Offers::kMonthAdRemoverId ? AdRemover::Month : AdRemover::Permanent;
}

}  // namespace

Json BuyGold(Request& request) {
    constexpr int kNotEnoughGems = -1;
    const ShopData* pack = request.catalogue.Article(request.arguments.Int("ID"));
    // The article must sell gold, or this call could be used to pay for some other row and receive
    // its quantity as gold.
    Require(pack && pack->MoneyType == eCurrencyType::GO);
    Spend(request.account.Balance(pack->BuyMoneyType), pack->BuyPrice, kNotEnoughGems);
    request.account.gold += pack->Quantity;
    return Currencies(request.account);
}

Json BuyEnergy(Request& request) {
    constexpr int kNotEnoughGems = -1;
    Spend(request.account.gems, Offers::kEnergyPackGems, kNotEnoughGems);
    request.account.energy += Offers::kEnergyPackEnergy;
    return Success({{"Currency", Currencies(request.account)}});
}

Json ViewEnergyVideo(Request& request) {
    constexpr int kNoVideosLeft = -2;
    Spend(request.account.energyVideos, 1, kNoVideosLeft);
    request.account.energy += Offers::kVideoEnergy;
    return Success({{"Currency", Currencies(request.account)}});
}

Json BuyPC(Request& request) {
    constexpr int kNotOnSale = -1, kNotEnoughMoney = -2;
    Account& account = request.account;
    const PlayerData* heroine = request.catalogue.Heroine(request.arguments.Int("id"));
    Require(heroine != nullptr, kNotOnSale);
    // A heroine sold for real money skips the ownership check, since a repeated delivery has to
    // succeed. Whether the purchase is still due doesn't matter, as inserting her twice changes
    // nothing.
    if (heroine->Buy == eCurrencyType::RM) {
        const auto isHers = [heroine](const ShopData& row) { return row.ID == heroine->InApp; };
        ConsumePurchase(request, isHers, kNotOnSale);
    } else {
        // Comes before the spending, so that a heroine already owned isn't paid for again.
        Require(!account.heroines.contains(heroine->Player), kNotOnSale);
        Spend(account.Balance(heroine->Buy), heroine->Price, kNotEnoughMoney);
    }
    account.heroines.insert(heroine->Player);
    return Success();
}

Json NewYearExchange(Request& request) {
    constexpr int kNotEnoughGems = -1;
    // The exchange count is tried first, so a player without exchanges or gems gets the general
    // refusal, not the one for gems.
    Spend(request.account.newYearExchanges, 1, Refusal::kNotAllowed);
    Spend(request.account.gems, Offers::kNewYearGems, kNotEnoughGems);
    request.Grant({eGoods::a13_ScrollAll, request.catalogue.newYearScrolls});
    return Success({{"Scroll", request.catalogue.newYearScrolls}});
}

// Only answers whether the purchase may go ahead; nothing is granted or recorded until
// DeliverPackage.
Json CheckPackage(Request& request) {
    constexpr int kAlreadyBought = -1, kNoMoreToday = -2;
    const Account& account = request.account;
    const int shopId = request.arguments.Int("ID");
    Require(request.catalogue.Article(shopId) != nullptr);
    if (Offers::IsDayPack(shopId)) {
        Require(!TakenToday(request, Offers::DayPackIndex(shopId)), kNoMoreToday);
    } else {
        // The chapter packages are sold in order, one for each chapter reached.
        Require(Offers::IsChapterPackage(shopId));
        Require(shopId > account.packagesBought, kAlreadyBought);
        // With two packages bought and chapter 3 reached, only number 3 passes. Numbers 1 and 2
        // were refused above as bought, and 4 is refused here.
        Require(shopId == account.packagesBought + 1 && shopId <= account.progress.BestChapter);
    }
    return Success();
}

Json ClaimVideoPack(Request& request) {
    Require(!TakenToday(request, Offers::kVideoDayPack));
    // Marks the pack as taken in the same table that TakenToday reads.
    request.account.dayPackAt[Offers::kVideoDayPack] = request.now;
    request.account.gems += Offers::kVideoPackGems;
    request.account.gold += Offers::kVideoPackGold;
    request.Grant({eGoods::a13_ScrollAll, Offers::kVideoPackScrollsEach});
    return Success();
}

Json DeliverGems(Request& request) {
    const auto paid = ConsumePurchase(request, [](const ShopData& row) { return row.MoneyType == eCurrencyType::GE; });
    // A repeated request adds nothing but still gets the current balances.
    if (paid.due) request.account.gems += paid.row.Quantity;
    return Currencies(request.account);
}

Json DeliverPackage(Request& request) {
    const auto paid = ConsumePurchase(
        request, [](const ShopData& row) { return Offers::IsChapterPackage(row.ID) || Offers::IsDayPack(row.ID); });
    Json reply = Success();
    // Every key is present in each reply, with "0" for what the package didn't bring. A repeated
    // delivery leaves them all at "0".
    for (const char* key :
         {"item", "seq", "addgem", "addgold", "addreinc", "addkey1", "addkey2", "addscroll", "daypack1", "daypack2"}) {
        reply[key] = "0";
    }
    if (paid.due) GrantPackage(request, paid.row.ID, reply);
    // Read after the grant, so that it includes the package just delivered.
    reply["pakage"] = std::to_string(request.account.packagesBought);
    return reply;
}

Json DeliverAdRemover(Request& request) {
    constexpr int kNotPaid = -1;
    Account& account = request.account;
    const auto paid = ConsumePurchase(
        request, [](const ShopData& row) { return row.MoneyType == eCurrencyType::AR; }, kNotPaid);
    if (paid.due) GrantAdRemover(account, paid.row.ID, request.now);
    return Success({{"AR", account.adRemover}, {"ARTime", FormatDate(account.adRemoverAt)}});
}

}  // namespace ql::backend
