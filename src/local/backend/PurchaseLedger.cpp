/*
 * Records purchases as database rows that start unpaid-out and gain two separate marks, one when
 * the goods are delivered and one when the purchase is confirmed. Rows are not deleted, and a
 * confirmed one merely drops out of `Unconfirmed`.
 */
#include "local/backend/PurchaseLedger.h"

#include "platform/core/Strings.h"
#include "platform/storage/Database.h"

namespace ql {

PurchaseLedger::PurchaseLedger(Database& database) : database_(database) {
    database_.Run(
        "CREATE TABLE IF NOT EXISTS purchases (id INTEGER PRIMARY KEY, product TEXT NOT NULL,"
        " delivered INTEGER NOT NULL DEFAULT 0, confirmed INTEGER NOT NULL DEFAULT 0)");
}

PurchaseLedger::Entry PurchaseLedger::Pay(const std::string& productId) {
    // `RETURNING` yields the new row's id from the insert itself, so no second query is needed to
    // find it.
    const auto rows = database_.Run("INSERT INTO purchases (product) VALUES (?) RETURNING id", {productId});
    return {.id = Parse<std::int64_t>(rows.at(0).at(0)), .productId = productId};
}

std::vector<PurchaseLedger::Entry> PurchaseLedger::Unconfirmed() {
    std::vector<Entry> entries;
    // A purchase that is delivered but not confirmed is still listed, with `delivered` set, so the
    // caller can avoid granting it twice.
    for (const auto& row :
         database_.Run("SELECT id, product, delivered FROM purchases WHERE NOT confirmed ORDER BY id")) {
        entries.push_back(
            {.id = Parse<std::int64_t>(row.at(0)), .productId = row.at(1), .delivered = row.at(2) == "1"});
    }
    return entries;
}

void PurchaseLedger::MarkDelivered(std::int64_t id) {
    database_.Run("UPDATE purchases SET delivered = 1 WHERE id = ?", {id});
}

void PurchaseLedger::Confirm(std::int64_t id) {
    database_.Run("UPDATE purchases SET confirmed = 1 WHERE id = ?", {id});
}

}  // namespace ql
