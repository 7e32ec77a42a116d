/*
 * Turns the JSON text of a table into typed records appended to the caller's container. Every
 * ReadTable overload names the array to read and passes ReadRows a lambda that maps columns to
 * fields. ReadRows parses the text, checks the version, then builds one record at a time through a
 * Row. A column that is absent is logged by CheckColumn and leaves its field alone, while a wrong
 * shape throws. Nothing is rolled back on a throw, so a caller that wants all or nothing must
 * clear the container itself.
 */
#include "data/records/TableReader.h"

#include <nlohmann/json.hpp>

#include "data/records/EnumText.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace ql {
namespace {

using Json = nlohmann::ordered_json;

// The columns are numbered from 1 to this. Raising it makes each monster row that lacks the new
// column log an error.
constexpr int kChaptersWithColor = 6;

// Stricter than going by the text: 5 passes, while "5" and 5.0 both throw.
int WholeNumber(const Json& value) {
    if (!value.is_number_integer()) throw std::invalid_argument("not a JSON integer: " + value.dump());
    return static_cast<int>(value.get<int64_t>());
}

/// Reads the columns of one row into fields.
class Row {
public:
    Row(const Json& cells, std::string_view fileName) : cells_(cells), fileName_(fileName) {
        if (!cells.is_object()) throw std::invalid_argument(fmt::format("{} has a row that is no object", fileName));
    }

    /// Goes by the cell's text, so a number may also be written as a string.
    template <class T>
    bool Read(const std::string& column, T& field) const {
        // Returning before the assignment is what keeps the default. The result lets a caller tell
        // an absent column from one that holds zero.
        if (!CheckColumn(cells_, column, fileName_)) return false;
        const Json& cell = cells_.at(column);
        // Dumping a string would keep its quotes, so strings are fetched and only other cells are
        // dumped: 7 and "7" both become the text 7.
        const std::string text = cell.is_string() ? cell.get<std::string>() : cell.dump();
        if constexpr (std::is_same_v<T, std::string>) {
            field = text;
        } else if constexpr (std::is_same_v<T, bool>) {
            // A JSON true dumps as "true" and so reads as false; flags have to be written as 1 or
            // "1".
            field = text == "1";
        } else if constexpr (std::is_enum_v<T>) {
            // Text that parses to no enumerator gives the enum's zero value, with no exception
            // here.
            field = ParseEnumIgnoringBlanks<T>(text).value_or(T{});
        } else {
            field = Parse<T>(text);
        }
        return true;
    }

    // For columns that must be real JSON integers. A cell of "120" in quotes throws here, where
    // Read would take it.
    void ReadInteger(const std::string& column, int& field) const {
        if (CheckColumn(cells_, column, fileName_)) field = WholeNumber(cells_.at(column));
    }

private:
    // Borrowed, like the name, so a Row must not outlive the parsed table or the TableText.
    // ReadRows makes a temporary one for each row.
    const Json& cells_;
    std::string_view fileName_;
};

enum class Version { Checked, Ignored };

// Fill gets a Row and a fresh record, and sets whichever fields it wants. Fields that don't come
// from a column are set there too.
template <class Record, class Fill>
void ReadRows(const TableText& text, const char* key, std::vector<Record>& records, const Fill& fill,
              Version version = Version::Checked) {
    // The whole text is parsed before a row is touched, so a syntax error leaves the records as
    // they were.
    const Json table = Json::parse(text.json);
    // A checked table throws when it has no integer version, and is skipped with a log line when
    // that isn't 1. For Ignored the condition stops early, so the key isn't even looked up and may
    // be absent.
    if (version == Version::Checked && WholeNumber(table.at("version")) != 1) {
        return Log::Info("현재 사용되는 파일버전이 아닙니다. 확인 바람");
    }
    // An absent key throws, and so does a value that is no array. Iterating the value directly
    // would walk through an object's members as if they were rows.
    for (const Json& cells : table.at(key).get_ref<const Json::array_t&>()) {
        // Value-initialised, so that columns the row lacks leave defined values behind.
        Record record{};
        fill(Row(cells, text.name), record);
        // Appended after fill has returned, so a row that throws halfway is not kept.
        records.push_back(std::move(record));
    }
}

}  // namespace

// Tests for presence, not content: a cell holding null counts as there, and Read then sees the
// text "null".
bool CheckColumn(const Json& row, std::string_view column, std::string_view fileName) {
    if (row.contains(std::string(column))) return true;
    Log::Error("{} 파일에는 {} 가 없습니다. 확인 바랍니다.", fileName, column);
    return false;
}

void ReadTable(const TableText& text, std::vector<AttendanceData>& rows) {
    const auto fill = [](const Row& row, AttendanceData& day) {
        row.Read("Day", day.Day);
        row.Read("Goods", day.Goods);
        row.Read("Amount", day.Amount);
    };
    ReadRows(text, "table_attendance", rows, fill, Version::Ignored);
}

void ReadTable(const TableText& text, std::vector<ChapterInfoData>& rows) {
    ReadRows(text, "table_chapterinfo", rows, [](const Row& row, ChapterInfoData& chapter) {
        row.Read("Chapter", chapter.Chapter);
        row.Read("MaxStage", chapter.MaxStage);
        row.Read("Name", chapter.Name);
        row.Read("Desc", chapter.Desc);
        row.Read("CardName", chapter.CardName);
        row.Read("BossPrefab", chapter.BossPrefab);
    });
}

// Rows keep the order of the text, and Table_ChapterReward takes the first match as the next
// reward, so that order matters.
void ReadTable(const TableText& text, std::vector<ChapterRewardData>& rows) {
    ReadRows(text, "table_chapterreward", rows, [](const Row& row, ChapterRewardData& reward) {
        row.Read("Chapter", reward.Chapter);
        row.Read("Stage", reward.Stage);
        row.Read("Energy", reward.Energy);
        row.Read("Gem", reward.Gem);
        row.Read("Key", reward.Key);
    });
}

void ReadTable(const TableText& text, std::vector<EquipData>& rows) {
    ReadRows(text, "table_item", rows, [](const Row& row, EquipData& item) {
        row.Read("EquipType", item.EquipType);
        row.Read("ItemName", item.ItemName);
        row.Read("ItemDescription", item.ItemDescription);
        row.Read("ItemIcon", item.ItemIcon);
        // Grade and level aren't columns. The type's row starts at these values, and
        // Table_Equip::Add_Item overwrites them in the copy that the player owns.
        item.Grade = eGrade::a01_Normal;
        item.Level = 1;
    });
}

void ReadTable(const TableText& text, std::vector<MonsterData>& rows) {
    ReadRows(text, "table_monsterinfo", rows, [](const Row& row, MonsterData& monster) {
        // The ID, HP, summons count and attacks must be unquoted integers, or the whole read
        // throws. The other columns go by their text.
        row.ReadInteger("MonsterTableID", monster.MonsterTableID);
        row.ReadInteger("HP", monster.HP);
        row.Read("Name", monster.Name);
        row.Read("Summons", monster.Summons);
        row.ReadInteger("SummonsCount", monster.SummonsCount);
        // Has to follow the reading of HP, or it would copy the default instead.
        monster.MaxHP = monster.HP;
        row.ReadInteger("Attack1", monster.Attack1);
        row.ReadInteger("Attack2", monster.Attack2);
        row.ReadInteger("Attack3", monster.Attack3);
        row.Read("AttackSpeed", monster.AttackSpeed);
        row.Read("AttackCoolTime", monster.AttackCoolTime);
        row.Read("MoveSpeed", monster.MoveSpeed);
        row.Read("CollsionSize", monster.CollsionSize);
        row.Read("Avoid", monster.Avoid);
        row.Read("Exp", monster.Exp);
        row.Read("Chapter", monster.Chapter);
        row.Read("Type", monster.Type);
        row.Read("SummonsDalyTime", monster.SummonsDalyTime);
        // Asks for 1ColorPow up to 6ColorPow, so with all of them present chapter 3's power is at
        // index 2. The push depends on Read's result because power has no initial value.
        for (int chapter = 1; chapter <= kChaptersWithColor; ++chapter) {
            if (float power; row.Read(fmt::format("{}ColorPow", chapter), power)) monster.listColorPow.push_back(power);
        }
    });
}

// Order matters here as well: Table_Player::Selected picks a heroine by position, not by the
// Player column.
void ReadTable(const TableText& text, std::vector<PlayerData>& rows) {
    ReadRows(text, "table_player", rows, [](const Row& row, PlayerData& heroine) {
        row.Read("Player", heroine.Player);
        row.Read("Name", heroine.Name);
        row.Read("Desc", heroine.Desc);
        row.Read("Skill", heroine.Skill);
        row.Read("SkillInfo", heroine.SkillInfo);
        row.Read("Prefap", heroine.Prefap);
        row.Read("Price", heroine.Price);
        row.Read("Buy", heroine.Buy);
        row.Read("InApp", heroine.InApp);
        row.Read("Value", heroine.Value);
    });
}

void ReadTable(const TableText& text, std::vector<ShopData>& rows) {
    ReadRows(text, "table_shop", rows, [](const Row& row, ShopData& article) {
        row.Read("ID", article.ID);
        row.Read("GoogleID", article.GoogleID);
        row.Read("AppleID", article.AppleID);
        row.Read("BuyMoneyType", article.BuyMoneyType);
        row.Read("BuyPrice", article.BuyPrice);
        row.Read("MoneyType", article.MoneyType);
        row.Read("Quantity", article.Quantity);
    });
}

void ReadTable(const TableText& text, std::vector<SkillData>& rows) {
    ReadRows(text, "table_skill", rows, [](const Row& row, SkillData& skill) {
        row.Read("SkillID", skill.SkillID);
        row.Read("Name", skill.Name);
        row.Read("Desc", skill.Desc);
        row.Read("Icon", skill.Icon);
        row.Read("Value1", skill.Value1);
        row.Read("Value2", skill.Value2);
        row.Read("Value3", skill.Value3);
        row.Read("Value4", skill.Value4);
        row.Read("InGame", skill.InGame);
        row.Read("MaxLv", skill.MaxLv);
        row.Read("Passive", skill.Passive);
        row.Read("Vchapter", skill.Vchapter);
        // Table_Skill::Init_Level repeats this reset later, but for the rows that aren't passive.
        skill.ResetTimers();
    });
}

void ReadTable(const TableText& text, UserLevels& levels) {
    // Scratch space that ReadRows needs for its records. The lambda puts the real result into
    // levels, and this is dropped.
    std::vector<std::pair<int, int>> rows;
    ReadRows(text, "table_userlevel", rows, [&levels](const Row& row, std::pair<int, int>& level) {
        row.Read("Level", level.first);
        row.Read("NeedExp", level.second);
        // The map refuses a key it already has, which would otherwise lose the second row
        // unnoticed. Two rows without a Level column collide too, both being level 0.
        if (!levels.insert(level).second)
            throw std::invalid_argument(fmt::format("level {} is given twice", level.first));
    });
}

}  // namespace ql
