#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/AttendanceData.h"
#include "data/records/ChapterInfoData.h"
#include "data/records/ChapterRewardData.h"
#include "data/records/EquipData.h"
#include "data/records/MonsterData.h"
#include "data/records/PlayerData.h"
#include "data/records/ShopData.h"
#include "data/records/SkillData.h"
#include "data/records/UserLevels.h"

namespace ql {

/// The JSON text of one table, and the name by which errors call it.
struct TableText {
    std::string name;
    std::string json;
};

/// Each appends the rows of a text. A missing column is logged as an error and keeps its default, another version
/// gives no rows, and a malformed text throws, leaving the rows read so far.
void ReadTable(const TableText& text, std::vector<AttendanceData>& rows);
void ReadTable(const TableText& text, std::vector<ChapterInfoData>& rows);
void ReadTable(const TableText& text, std::vector<ChapterRewardData>& rows);
void ReadTable(const TableText& text, std::vector<EquipData>& rows);
void ReadTable(const TableText& text, std::vector<MonsterData>& rows);
void ReadTable(const TableText& text, std::vector<PlayerData>& rows);
void ReadTable(const TableText& text, std::vector<ShopData>& rows);
void ReadTable(const TableText& text, std::vector<SkillData>& rows);
void ReadTable(const TableText& text, UserLevels& levels);

/// Whether the row holds the column; logs an error when it doesn't.
bool CheckColumn(const nlohmann::ordered_json& row, std::string_view column, std::string_view fileName);

}  // namespace ql
