#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace ql {

/// One of the player's files can't be read or written. The message is a line fit to show them.
class StorageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// An SQLite file in WAL mode, readable by its owner alone. Values reach statements as bound parameters only.
/// Every failure is a `StorageError`; a damaged file is refused when opened, and left as it is.
class Database {
public:
    using Value = std::variant<int64_t, std::string>;
    /// Every column as text; NULL is empty.
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    ~Database();

    /// Runs one statement, with a `?` for each parameter, and returns the rows that it gives.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    /// Keeps all that `work` writes or, if it throws, none of it.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int result) const;

    std::filesystem::path file_;
    sqlite3* connection_ = nullptr;
};

}  // namespace ql
