#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

/// The save of an unfinished run: settings whose names and values are both cipher text.
namespace ql::KXUtil {

inline constexpr int kNoRun = -1;

/// Saves the run as it stands at the start of that stage; `kNoRun` leaves nothing to resume.
void Save_InGameData(int _curMap);
void Save_PCHP(int _hp);
void Save_PCReincarnation(bool _revived);
/// The stage to resume at. A damaged save is cleared, and counts as none.
int Get_InGameData_Stage();
/// Takes the server's grant for the run, and restores the run from the save: all of it, or if it is damaged nothing.
bool Set_InGameData_Stage(const nlohmann::ordered_json& jsonData);

/// The places in the pool of the skills now on offer; an empty list clears them.
void Save_SelectSkills(const std::vector<int>& _lst);
/// Those places joined by "/"; empty when there are none.
std::string Load_SelectSKills();

}  // namespace ql::KXUtil
