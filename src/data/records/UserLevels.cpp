/*
 * Walks the levels in table order, so needs must ascend. With 100 for level 1 and 250 for level 2,
 * 100 experience gives 2, and so does 900.
 */
#include "data/records/UserLevels.h"

#include <stdexcept>

namespace ql {

int LevelAtExp(const UserLevels& levels, int exp) {
    for (const auto& [level, needExp] : levels) {
        if (needExp > exp) return level;
    }
    return LastLevel(levels);
}

int LastLevel(const UserLevels& levels) {
    if (levels.empty()) throw std::out_of_range("The account level table is empty");
    return levels.back().first;
}

}  // namespace ql
