#pragma once

#include <fmt/core.h>

#include <array>

#include "platform/core/Strings.h"
#include "stage/rooms/RoomScenes.h"

namespace ql {

inline constexpr std::array kLongChapters{1, 2, 4, 5};

/// One stage, as its chapter's file has it.
struct Stage {
    int chapter = 1;
    int number = 0;

    std::string Name() const { return fmt::format("stage {}-{} ({})", chapter, number, Layout().Name()); }
    RoomLayout Layout() const { return LayoutOfStage(chapter, number); }
    /// The same for a layout and its mirror image.
    std::string Plan() const { return ReplaceAll(Layout().Name(), RoomLayout::kMirrored, ""); }
    bool IsArena() const { return number > 0 && (chapter == 3 || number % 10 == 0); }
};

inline int LastStageOf(int chapter) {
    return chapter == 3 ? 10 : 50;
}

inline std::vector<Stage> AllStages(int chapter) {
    std::vector<Stage> stages;
    for (int number = 0; number <= LastStageOf(chapter); ++number) stages.push_back({chapter, number});
    return stages;
}

/// The stages with a fight but no boss.
inline std::vector<Stage> OrdinaryStages(int chapter) {
    std::vector<Stage> stages = AllStages(chapter);
    std::erase_if(stages, [](const Stage& stage) { return stage.number == 0 || stage.IsArena(); });
    return stages;
}

}  // namespace ql
