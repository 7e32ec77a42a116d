#include "platform/storage/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>

namespace ql {
namespace {

/// SQLite gives its side files the mode of the main one, so that has to be private from the start.
void CreatePrivately(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor >= 0) close(descriptor);
}

/// SQLite reads what is missing of a last page as zeros. With a log beside the file, the page is still in the log.
bool EndsWithinPage(const std::filesystem::path& file, uintmax_t pageSize) {
    std::error_code noLog;
    const bool logged = std::filesystem::file_size(file.string() + "-wal", noLog) > 0 && !noLog;
    return !logged && std::filesystem::file_size(file) % pageSize != 0;
}

int BindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text(statement, index, text.data(), text.size(), SQLITE_STATIC);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : file_(file) {
    CreatePrivately(file);
    try {
        Check(sqlite3_open_v2(file.c_str(), &connection_, SQLITE_OPEN_READWRITE, nullptr));
        // Until the file is known to be sound, closing it must not fold the log into it.
        sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (Run("PRAGMA quick_check(1)").at(0).at(0) != "ok") Check(SQLITE_CORRUPT);
        if (EndsWithinPage(file, std::stoul(Run("PRAGMA page_size").at(0).at(0)))) Check(SQLITE_CORRUPT);
        sqlite3_db_config(connection_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        Run("PRAGMA journal_mode = WAL");
        // A commit survives the death of the process without costing a frame its time on the disk.
        Run("PRAGMA synchronous = NORMAL");
    } catch (...) {
        sqlite3_close(connection_);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(connection_);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);
    int index = 0;
    for (const Value& value : parameters) Check(BindValue(statement, ++index, value));

    std::vector<Row> rows;
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(result);
    return rows;
}

void Database::Transaction(const std::function<void()>& work) {
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        throw StorageError(
            fmt::format("{} is damaged, and was left as it is; move it away to start afresh", file_.string()));
    }
    throw StorageError(fmt::format("cannot use {}: {}", file_.string(), sqlite3_errmsg(connection_)));
}

}  // namespace ql
