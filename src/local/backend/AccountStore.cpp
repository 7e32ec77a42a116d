/*
 * Maps an `Account` to database rows and back through JSON. The conversions at the top teach
 * nlohmann to write times as numbers and enum members by name, and the macros list the members
 * that take part. Saving turns the account into one JSON object and writes each member as its own
 * row; loading gathers the rows into such an object again and converts it in one go. Whatever
 * fails to read on the way comes out as a `StorageError`.
 */
#include "local/backend/AccountStore.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Database.h"

namespace nlohmann {

template <>
struct adl_serializer<ql::DateTime> {
    // Writes the count in `DateTime`'s own unit, while `from_json` reads it as milliseconds, so
    // the two agree only as long as `DateTime` counts milliseconds.
    static void to_json(json& value, ql::DateTime time) { value = time.time_since_epoch().count(); }
    static void from_json(const json& value, ql::DateTime& time) {
        time = ql::DateTime(std::chrono::milliseconds(value.get<std::int64_t>()));
    }
};

/// By name, so that a new member doesn't shift what is stored.
template <ql::NamedEnum E>
struct adl_serializer<E> {
    static void to_json(json& value, E member) { value = ql::EnumName(member); }
    static void from_json(const json& value, E& member) { member = ql::ParseEnum<E>(value.get<std::string>()).value(); }
};

}  // namespace nlohmann

namespace ql {

// These types need every listed member to be present, or reading throws. `Account` uses the
// `WITH_DEFAULT` form, where an absent member keeps its default. A new `Account` member can
// therefore join an existing database, but a new `OwnedItem` member makes stored items unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(OwnedItem, seq, type, grade, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChapterStageData, BestChapter, BestStage, RewardChapter, RewardStage, SelectChapter)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChapterServerData, GoldPerMob, arr_MaxScroll, list_Item, list_SkillIndex)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Run, open, chapter, startedAt, grant, expLimit, report, answer)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, displayName, cipherKey, isNew, agreed, gold, gems, energy,
                                                energyChargedAt, keys, scrolls, reviveTickets, exp, progress,
                                                clearTimes, run, selectedHeroine, heroines, skillLevels, items, lastSeq,
                                                day, energyVideos, reviveVideos, attendanceOpen, attendanceDays,
                                                freeBoxAt, rebuyOffered, dayPackAt, packagesBought, adRemover,
                                                adRemoverAt, couponsUsed, newYearExchanges)

AccountStore::AccountStore(Database& database) : database_(database) {
    database_.Run("CREATE TABLE IF NOT EXISTS account (field TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

std::optional<Account> AccountStore::Load() {
    const std::vector<Database::Row> rows = database_.Run("SELECT field, value FROM account");
    if (rows.empty()) return std::nullopt;
    try {
        nlohmann::json fields;
        for (const Database::Row& row : rows) fields[row.at(0)] = nlohmann::json::parse(row.at(1));
        return fields.get<Account>();
    } catch (const std::exception&) {
        // The parser's own message would quote the text, which may be the cipher key.
        throw StorageError("the account database is damaged, and was left as it is; move it away to start afresh");
    }
}

void AccountStore::Save(const Account& account) {
    const nlohmann::json fields = account;
    for (const auto& [field, value] : fields.items()) {
        // The `replace` handler turns bytes that aren't valid UTF-8, as a display name might hold,
        // into the replacement character; the default handler would throw and stop the save.
        database_.Run("INSERT OR REPLACE INTO account VALUES (?, ?)",
                      {field, value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    }
}

}  // namespace ql
