/*
 * Declares the store that the game buys from, which pairs a confirmation sheet with a ledger of
 * purchases. Open must come before the other calls, since it sets the listener that hears the
 * results and the ids that may be sold.
 */
#pragma once

#include <set>

#include "local/backend/PurchaseLedger.h"
#include "platform/core/Ref.h"
#include "platform/services/Store.h"

namespace ql {

class Courier;
class StoreSheet;
struct Catalogue;

/// A store that charges nothing. It asks before a purchase, and keeps it open until the game confirms it.
class LocalStore : public Store, public StoreFront, public Tracked {
public:
    LocalStore(const Catalogue& catalogue, PurchaseLedger& ledger, Courier& courier);

    void Open(const std::vector<std::string>& productIds, StoreListener& listener) override;
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    void Buy(const std::string& productId) override;
    void Confirm(const StorePurchase& purchase) override;

private:
    void OnOpened();
    void OnSheetAnswered(const StoreProduct& product, bool accepted);
    void Report(const PurchaseLedger::Entry& entry);
    void Fail(const StoreProduct& product, PurchaseFailure reason);

    const Catalogue& catalogue_;
    PurchaseLedger& ledger_;
    Courier& courier_;
    // Not owned. It has to outlive the store's pending answers, which are delivered through it.
    StoreListener* listener_ = nullptr;
    // The ids from the latest Open, which replace the earlier ones.
    std::set<std::string> productIds_;
    Ref<StoreSheet> sheet_;
};

}  // namespace ql
