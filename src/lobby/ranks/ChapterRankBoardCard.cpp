/*
 * Fills one row of the rank board from an entry and its rank, counted from 1.
 */
#include "lobby/ranks/ChapterRankBoardCard.h"

#include "platform/core/DateText.h"
#include "platform/scene/Members.h"
#include "platform/services/BackEnd.h"
#include "platform/services/GamesService.h"
#include "platform/services/Services.h"
#include "platform/ui/widgets/Label.h"

namespace ql {
namespace {

constexpr int kFlaggedRanks = 3;
constexpr Color kOwnColor{1, 0.92f, 0.016f, 1};

}  // namespace

QL_COMPONENT(ChapterRankBoardCard);

void ChapterRankBoardCard::Describe(Members& members) {
    QL_FIELDS(go_flag, label_rank, label_name, label_time);
}

void ChapterRankBoardCard::Set(const LeaderboardEntry& entry, int rank) {
    // The board hides its rows before refilling them, so each has to switch itself back on.
    Owner().SetActive(true);
    go_flag->SetActive(rank <= kFlaggedRanks);
    label_rank->SetText(std::to_string(rank));
    label_name->SetText(entry.displayName);
    // The colour is set in both cases, because a reused row may still carry the highlight of an
    // earlier entry.
    label_name->color = entry.displayName == Services::Current().games.UserName() ? kOwnColor : Color();
    // The entry's value is a time in milliseconds.
    label_time->SetText(FormatDuration(std::chrono::milliseconds(entry.value)));
}

}  // namespace ql
