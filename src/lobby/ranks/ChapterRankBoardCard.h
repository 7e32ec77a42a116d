#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Label;
struct LeaderboardEntry;

/// One row of the rank board.
class ChapterRankBoardCard : public Component {
public:
    void Describe(Members& members) override;

    void Set(const LeaderboardEntry& entry, int rank);

private:
    Ref<Object> go_flag;
    Ref<Label> label_rank, label_name, label_time;
};

}  // namespace ql
