#pragma once

#include <string>

namespace ql {

/// One chapter. `Name` and `Desc` are text keys, `CardName` is the sprite of its card on the stage page.
struct ChapterInfoData {
    int Chapter = 0;
    int MaxStage = 0;
    std::string Name;
    std::string Desc;
    std::string CardName;
    std::string BossPrefab;
};

}  // namespace ql
