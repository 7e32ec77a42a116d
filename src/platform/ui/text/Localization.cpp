/*
 * Reads the text files into one table on first use, with every language side by side, and looks
 * keys up in the column of the current one. Changing the language therefore moves only a column
 * number and loads nothing. A missing key is answered with itself.
 */
#include "platform/ui/text/Localization.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Assets.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace ql {
namespace {

using Localization::kLanguages;

/// As `kLanguages`.
constexpr std::array<const char*, kLanguages.size()> kColumns{"en", "ko", "ja", "zh"};

struct Entry {
    std::array<std::string, kLanguages.size()> texts;
    std::string place;
};

using Table = std::unordered_map<std::string, Entry>;

struct State {
    std::string language = kLanguages[0];
    std::size_t column = 0;
    /// The missing keys that were asked for.
    std::unordered_map<std::string, std::string> standIns;
};

void AddEntry(Table& table, const std::string& key, const Node& row) {
    // The place is kept for this message, which names both rows. The entry read first stays.
    if (table.contains(key)) row.Fail(fmt::format("\"{}\" is also at {}", key, table.at(key).place));
    Entry entry{.place = row.Where()};
    std::ranges::transform(kColumns, entry.texts.begin(), [&](const char* column) { return row.At(column).Text(); });
    table.emplace(key, std::move(entry));
}

const Table& Texts() {
    static const Table texts = [] {
        Table table;
        for (const std::string& name : Assets::List("text")) {
            Node file;
            Guarded([&] { file = Assets::Load("text/" + name + ".yaml"); });
            // Files and rows are guarded one by one, so that a failure in one needn't cost the
            // others.
            for (const Node::Entry& row : file.Entries()) Guarded([&] { AddEntry(table, row.first, row.second); });
        }
        return table;
    }();
    return texts;
}

}  // namespace

const std::string& Localization::Language() {
    return Global<State>().language;
}

void Localization::SetLanguage(std::string language) {
    const auto known = std::ranges::find(kLanguages, language);
    // An unknown language takes the first column, while `Language` still returns the name that was
    // set.
    Global<State>().column = known == kLanguages.end() ? 0 : known - kLanguages.begin();
    Global<State>().language = std::move(language);
}

bool Localization::Has(const std::string& key) {
    return Texts().contains(key);
}

const std::string& Localization::Find(const std::string& key) {
    State& state = Global<State>();
    if (const auto entry = Texts().find(key); entry != Texts().end()) return entry->second.texts[state.column];
    // Stored in the state so that a reference can be returned, and so that a key is logged only
    // the first time.
    const auto [standIn, isNew] = state.standIns.try_emplace(key, key);
    if (isNew && !key.empty()) Log::Error("There is no text for the key \"{}\"", key);
    return standIn->second;
}

std::string Localization::Fill(std::string_view pattern, std::span<const std::string> values) {
    std::string filled;
    // With the single value "3", "{0} of {1}" becomes "3 of {1}". Inserted values aren't searched
    // for places themselves.
    for (std::size_t open = 0; (open = pattern.find('{')) != pattern.npos;) {
        const std::size_t close = pattern.find('}', open);
        if (close == pattern.npos) break;
        const auto number = TryParse<std::size_t>(pattern.substr(open + 1, close - open - 1));
        const bool isPlace = number && *number < values.size();
        filled.append(pattern.substr(0, open)).append(isPlace ? values[*number] : "{");
        // If it isn't a place, just the brace is passed, so in "{{0}" the inner one is still
        // filled.
        pattern.remove_prefix((isPlace ? close : open) + 1);
    }
    return filled.append(pattern);
}

void ReadValue(const Node& node, TextKey& key) {
    key.name = node.Text();
    // An empty key is accepted and stands for no text.
    if (!key.name.empty() && !Localization::Has(key.name)) node.Fail("there is no text \"" + key.name + "\"");
}

}  // namespace ql
