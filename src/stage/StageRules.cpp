#include "stage/StageRules.h"

#include <array>
#include <stdexcept>

#include "data/records/MyValue.h"

namespace ql {
namespace {

/// Ten stages, each with a boss.
constexpr int kBossChapter = 3;

/// By stage, from 1. Later stages give nothing.
constexpr std::array arrExp{50, 60, 30, 30, 35, 20, 30, 20, 30, 40, 30, 30, 20, 20, 20, 20, 30, 20, 20, 20,
                            40, 20, 20, 20, 15, 15, 15, 30, 15, 15, 15, 15, 15, 30, 30, 10, 30, 20, 20, 40};
/// These take the place of the first ones in the boss chapter.
constexpr std::array kBossChapterExp{100, 150, 150, 100, 150, 170, 100, 130};

}  // namespace

StageChoice ChoiceAfterStage(int chapter, int stage) {
    using enum StageChoice;
    if (chapter == kBossChapter) {
        if (stage % 2 == 0) return Bonus;
        return stage == 3 || stage == 5 || stage == 7 ? Boss : None;
    }
    if (stage <= 0 || stage % 5 != 0) return None;
    return stage % 10 == 0 ? Boss : Bonus;
}

int StageExp(int chapter, int stage) {
    if (stage < 1 || stage > std::ssize(arrExp)) return 0;
    if (chapter < 1 || chapter > MyValue::MaxChapter) throw std::out_of_range("there is no such chapter");
    if (chapter == kBossChapter && stage <= std::ssize(kBossChapterExp)) return kBossChapterExp.at(stage - 1);
    return arrExp.at(stage - 1);
}

bool AllowsVideoRevive(int chapter, int stage) {
    return stage <= (chapter == kBossChapter ? 5 : 30);
}

}  // namespace ql
