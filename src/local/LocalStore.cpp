/*
 * Sells the catalogue's products to the game and reports each result to the listener given to
 * Open. Buy shows a sheet; when the player accepts, the ledger records a payment and Report offers
 * the purchase to the listener. A purchase leaves the unconfirmed list through Confirm, called by
 * Report when the listener answers Complete or by the game later. Entries still unconfirmed are
 * reported again when the store next opens, so the listener must cope with hearing of a purchase
 * more than once.
 */
#include "local/LocalStore.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/records/Offers.h"
#include "local/Courier.h"
#include "local/backend/Catalogue.h"
#include "local/screens/StoreSheet.h"
#include "platform/core/Strings.h"
#include "platform/ui/text/Localization.h"

namespace ql {
namespace {

/// How the store's own sheet shows a product.
StoreSheet::Listing ListingOf(const Catalogue& catalogue, const StoreProduct& product) {
    // The product has to come from FindProduct, which has already checked that its id has a row;
    // the pointer is not tested again here.
    const ShopData& row = *catalogue.Product(product.id);
    const auto listing = [&product](const char* icon, std::string name) {
        return StoreSheet::Listing{.icon = icon, .name = std::move(name), .price = product.priceText};
    };
    const auto heroine = std::ranges::find(catalogue.heroines, row.ID, &PlayerData::InApp);
    if (heroine != catalogue.heroines.end()) return listing("crown", Localize(heroine->Name));
    if (Offers::IsChapterPackage(row.ID)) return listing("gift", Localize("StoreChapterPackage", row.ID));
    if (Offers::IsDayPack(row.ID)) return listing("calendar", Localize("StoreDayPack"));
    if (row.ID == Offers::kMonthAdRemoverId) return listing("no_ads", Localize("StoreAdRemoverMonth"));
    if (row.ID == Offers::kPermanentAdRemoverId) return listing("no_ads", Localize("StoreAdRemoverForever"));
    // Gems are the fallback: a product that matches no case above is listed as an amount of gems.
    return listing("status_icon_gem", Localize("StoreGems", row.Quantity));
}

}  // namespace

LocalStore::LocalStore(const Catalogue& catalogue, PurchaseLedger& ledger, Courier& courier)
    : catalogue_(catalogue), ledger_(ledger), courier_(courier) {}

void LocalStore::Open(const std::vector<std::string>& productIds, StoreListener& listener) {
    listener_ = &listener;
    productIds_ = {productIds.begin(), productIds.end()};
    courier_.Send(
        "OpenStore", [this]() -> Action { return Bind(this, &LocalStore::OnOpened); },
        [&listener](const Fault&) { listener.OnInitializeFailed(StoreFailure::StoreClosed); });
}

std::optional<StoreProduct> LocalStore::FindProduct(const std::string& id) const {
    const ShopData* row = catalogue_.Product(id);
    // The id must also be among those given to Open, so nothing is found before the first Open.
    if (!row || !productIds_.contains(id)) return std::nullopt;
    // The table's real-money prices are in cents.
    const double price = row->BuyPrice / 100.0;
    // A BuyPrice of 499 gives the price 4.99 and the text "$4.99".
    return StoreProduct{.id = id, .price = price, .priceText = fmt::format("${:.2f}", price), .currencyCode = "USD"};
}

void LocalStore::Buy(const std::string& productId) {
    const std::optional<StoreProduct> product = FindProduct(productId);
    if (!product)
        return courier_.Post(Bind(this, &LocalStore::Fail, StoreProduct{productId}, PurchaseFailure::NotOnSale));
    // One sheet at a time: while sheet_ still refers to one, another Buy is answered with
    // StoreBusy.
    if (sheet_) return courier_.Post(Bind(this, &LocalStore::Fail, *product, PurchaseFailure::StoreBusy));
    sheet_ = StoreSheet::Open(ListingOf(catalogue_, *product), Bind(this, &LocalStore::OnSheetAnswered, *product));
}

void LocalStore::Confirm(const StorePurchase& purchase) {
    // The transaction id is the ledger entry's number, written as text by Report.
    ledger_.Confirm(Parse<std::int64_t>(purchase.transactionId));
}

void LocalStore::OnOpened() {
    listener_->OnInitialized(*this);
    // OnInitialized comes first, so the listener has the store front before it is given purchases
    // left from earlier.
    for (const PurchaseLedger::Entry& entry : ledger_.Unconfirmed()) Report(entry);
}

void LocalStore::OnSheetAnswered(const StoreProduct& product, bool accepted) {
    if (!accepted) return courier_.Post(Bind(this, &LocalStore::Fail, product, PurchaseFailure::Cancelled));
    const Action decline = Bind(this, &LocalStore::Fail, product, PurchaseFailure::Declined);
    // Pay records the entry while the request is being served, before there is a reply to bind. If
    // that reply is lost, the entry stays unconfirmed and OnOpened reports it after a later Open.
    courier_.Send(
        "Pay", [&]() -> Action { return Bind(this, &LocalStore::Report, ledger_.Pay(product.id)); },
        [decline](const Fault&) { decline(); });
}

void LocalStore::Report(const PurchaseLedger::Entry& entry) {
    const std::optional<StoreProduct> product = FindProduct(entry.productId);
    // An entry whose product was not among the ids of this Open is passed over and stays
    // unconfirmed.
    if (!product) return;
    const StorePurchase purchase{.product = *product,
                                 .transactionId = std::to_string(entry.id),
                                 .receipt = fmt::format("{}#{}", entry.productId, entry.id)};
    if (listener_->ProcessPurchase(purchase) == PurchaseState::Complete) Confirm(purchase);
}

void LocalStore::Fail(const StoreProduct& product, PurchaseFailure reason) {
    listener_->OnPurchaseFailed(product, reason);
}

}  // namespace ql
