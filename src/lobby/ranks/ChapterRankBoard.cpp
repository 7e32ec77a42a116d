/*
 * Shows the clear-time ranking of one chapter at a time, with a tab for each board. Set opens the
 * popup on the selected chapter, OpenTab requests a page from the server, and OnPage passes the
 * reply to Set_byTap, which sorts it and fills the rows. Rows are hidden rather than destroyed,
 * and each card switches itself on when it is filled.
 */
#include "lobby/ranks/ChapterRankBoard.h"

#include <algorithm>

#include "data/UserInfoManager.h"
#include "lobby/ranks/ChapterRankBoardCard.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/ScrollView.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

constexpr Color kTabColor{0, 0.4582672f, 1, 1};
constexpr Color kChosenTabColor{0.3689575f, 1, 0, 1};

}  // namespace

QL_COMPONENT(ChapterRankBoard);

Ref<ChapterRankBoard> ChapterRankBoard::Instance() {
    return SceneClone(_ins, "UI/Prefab/ChapterRankBoard");
}

void ChapterRankBoard::Describe(Members& members) {
    QL_FIELDS(m_ScrollView, m_Grid, go_card, emptyNote_, label_title, btns_tap);
    QL_HANDLERS(OnClick_Tap1, OnClick_Tap2, OnClick_Tap3, OnClick_Tap4, OnClick_Tap5, OnClick_Tap6, OnClick_Back);
}

void ChapterRankBoard::Set() {
    Show(Bind(this, &ChapterRankBoard::OnClick_Back));
    // Without this reset, opening the popup again on the same chapter would make OpenTab return
    // early and request nothing.
    CurChapter = 0;
    label_title->SetText(Localize("ChapterClearRank", SelectedChapter()));
    All_Off();
    // A chapter outside the boards' range gets its title but no request.
    if (HasBoard(SelectedChapter())) OpenTab(SelectedChapter());
}

void ChapterRankBoard::OpenTab(int chapter) {
    // Stores the new chapter and compares the old one in a single step, so tapping the current tab
    // again sends no second request.
    if (std::exchange(CurChapter, chapter) == chapter) return;
    ServerInfo::Instance()->Get_Leaderboard(chapter, Bind(this, &ChapterRankBoard::OnPage));
    // Tabs are indexed from 0 and chapters from 1: chapter 3 colours tab 2.
    Set_Tap_Color(chapter - 1);
}

void ChapterRankBoard::Set_Tap_Color(int index) {
    for (const Ref<Button> tab : btns_tap) tab->Face()->color = kTabColor;
    btns_tap.at(index)->Face()->color = kChosenTabColor;
}

void ChapterRankBoard::Set_byTap(LeaderboardPage page, int chapter) {
    label_title->SetText(Localize("ChapterClearRank", chapter));
    All_Off();
    // The smallest time comes first, and equal times keep the order they had in the reply. The
    // page is taken by value so that it can be sorted here.
    std::ranges::stable_sort(page, {}, &LeaderboardEntry::value);
    for (int i = 0; i < std::ssize(page); ++i)
        CardAt<ChapterRankBoardCard>(m_Grid->Owner(), i, *go_card)->Set(page[i], i + 1);
    emptyNote_->SetActive(page.empty());
    m_ScrollView->ScrollToStart();
}

void ChapterRankBoard::All_Off() {
    KXUtil::InActivateObjects(m_Grid->Owner().Children());
    emptyNote_->SetActive(false);
}

}  // namespace ql
