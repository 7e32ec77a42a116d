#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ql {

class Database;

/// The store's record of what was paid for. The back end reads it too, which is how it checks a receipt.
class PurchaseLedger {
public:
    struct Entry {
        std::int64_t id = 0;
        std::string productId;
        /// The back end has granted the goods.
        bool delivered = false;
    };

    explicit PurchaseLedger(Database& database);

    Entry Pay(const std::string& productId);
    /// The purchases that the game hasn't confirmed, oldest first.
    std::vector<Entry> Unconfirmed();
    void MarkDelivered(std::int64_t id);
    void Confirm(std::int64_t id);

private:
    Database& database_;
};

}  // namespace ql
