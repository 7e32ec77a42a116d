#pragma once

#include <nlohmann/ordered_map.hpp>

namespace ql {

/// Account level to the cumulative experience that completes it, in the table's order.
using UserLevels = nlohmann::ordered_map<int, int>;

/// The first level that `exp` doesn't complete, or the last one. Throws when there are no levels.
int LevelAtExp(const UserLevels& levels, int exp);
int LastLevel(const UserLevels& levels);

}  // namespace ql
