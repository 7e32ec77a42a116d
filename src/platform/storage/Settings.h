#pragma once

#include <filesystem>
#include <string>

/// The device's key-value store. All that is written in one frame reaches the disk together, or not at all.
namespace ql::Settings {

bool Has(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = "");
/// Gives `fallback` also for a value that isn't a number.
int GetInt(const std::string& key, int fallback = 0);
void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void RemoveAll();

// The `App` opens the store, and commits it at the end of each frame.
void Open(const std::filesystem::path& file);
void Commit();

}  // namespace ql::Settings
