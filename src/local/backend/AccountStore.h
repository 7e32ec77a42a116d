#pragma once

#include <optional>

#include "local/backend/Account.h"

namespace ql {

class Database;

/// Keeps the account in the database: one row for each field, with the value as JSON.
class AccountStore {
public:
    explicit AccountStore(Database& database);

    /// Nothing before the account is created. A field that doesn't read is a `StorageError`.
    std::optional<Account> Load();
    void Save(const Account& account);

private:
    Database& database_;
};

}  // namespace ql
