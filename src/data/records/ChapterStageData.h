#pragma once

namespace ql {

/// The account's progress through the chapters.
struct ChapterStageData {
    int BestChapter = 1;
    int BestStage = 1;
    /// The last chapter reward claimed.
    int RewardChapter = 1;
    int RewardStage = 1;
    int SelectChapter = 1;

    bool HasReached(int chapter, int stage) const {
        return chapter < BestChapter || (chapter == BestChapter && stage <= BestStage);
    }
    bool HasClaimed(int chapter, int stage) const {
        return chapter < RewardChapter || (chapter == RewardChapter && stage <= RewardStage);
    }
};

}  // namespace ql
