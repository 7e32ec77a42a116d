#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Enum.h"

namespace ql {

struct StoreProduct {
    std::string id;
    double price = 0;
    /// The price as the player should read it.
    std::string priceText;
    std::string currencyCode;
};

/// A product that has been paid for.
struct StorePurchase {
    StoreProduct product;
    std::string transactionId;
    std::string receipt;
};

QL_ENUM(StoreFailure, StoreClosed, NothingOnSale);
QL_ENUM(PurchaseFailure, Cancelled, Declined, NotOnSale, StoreBusy);

/// A pending purchase stays open, and is reported again at every start, until it is confirmed.
enum class PurchaseState { Complete, Pending };

/// The open store.
class StoreFront {
public:
    virtual ~StoreFront() = default;

    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    virtual void Buy(const std::string& productId) = 0;
    virtual void Confirm(const StorePurchase& purchase) = 0;
};

/// Hears from the store, always on the main thread and never inside the call that asked.
class StoreListener {
public:
    virtual void OnInitializeFailed(StoreFailure reason) = 0;
    virtual PurchaseState ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
    virtual void OnInitialized(StoreFront& controller) = 0;

protected:
    ~StoreListener() = default;
};

/// Sells consumable products for real money.
class Store {
public:
    virtual ~Store() = default;

    /// The listener must last as long as the frames do.
    virtual void Open(const std::vector<std::string>& productIds, StoreListener& listener) = 0;
};

}  // namespace ql
