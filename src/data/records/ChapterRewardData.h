#pragma once

namespace ql {

/// What reaching a stage of a chapter earns, once.
struct ChapterRewardData {
    int Chapter = 0;
    int Stage = 0;
    int Energy = 0;
    int Gem = 0;
    int Key = 0;
};

}  // namespace ql
