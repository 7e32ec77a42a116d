/*
 * Keeps all settings in memory as text and writes the changed ones to SQLite in batches. Reads and
 * writes touch only the map; each change also marks its key as unsaved, and `Commit` brings the
 * marked rows in line with the map in one transaction. Nothing reaches the disk until `Open` has
 * run.
 */
#include "platform/storage/Settings.h"

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/Global.h"
#include "platform/core/Strings.h"
#include "platform/storage/Database.h"

namespace ql::Settings {
namespace {

struct Store {
    std::optional<Database> database;
    std::map<std::string, std::string> values;
    std::set<std::string> unsaved;
    /// Whether anything was written since the last attempt to save, so that a full disk isn't tried every frame.
    bool touched = false;

    void MarkUnsaved(const std::string& key) {
        unsaved.insert(key);
        touched = true;
    }
};

}  // namespace

bool Has(const std::string& key) {
    return Global<Store>().values.contains(key);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Has(key) ? Global<Store>().values.at(key) : fallback;
}

int GetInt(const std::string& key, int fallback) {
    return TryParse<int>(GetString(key)).value_or(fallback);
}

void SetString(const std::string& key, const std::string& value) {
    if (Has(key) && GetString(key) == value) return;
    Global<Store>().values[key] = value;
    Global<Store>().MarkUnsaved(key);
}

void SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void RemoveAll() {
    Store& store = Global<Store>();
    // The map is emptied first and its old keys marked, so the next `Commit` finds them missing
    // and deletes their rows.
    for (const auto& [key, value] : std::exchange(store.values, {})) store.MarkUnsaved(key);
}

void Open(const std::filesystem::path& file) {
    Store& store = Global<Store>();
    Database& database = store.database.emplace(file);
    database.Run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (const Database::Row& row : database.Run("SELECT key, value FROM settings")) store.values[row[0]] = row[1];
}

void Commit() {
    Store& store = Global<Store>();
    // Before `Open`, `touched` isn't cleared, so earlier writes wait for the first commit after
    // it.
    if (!store.database || !std::exchange(store.touched, false)) return;
    store.database->Transaction([&store] {
        for (const std::string& key : store.unsaved) {
            if (Has(key)) {
                store.database->Run("REPLACE INTO settings VALUES (?, ?)", {key, GetString(key)});
            } else {
                store.database->Run("DELETE FROM settings WHERE key = ?", {key});
            }
        }
    });
    // Reached only when the transaction went through; after a failure the keys stay marked, and
    // the next change makes `Commit` try them all again.
    store.unsaved.clear();
}

}  // namespace ql::Settings
