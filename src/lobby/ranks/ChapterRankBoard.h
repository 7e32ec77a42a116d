/*
 * Declares the rank popup, whose six tap handlers all lead to OpenTab with their chapter's number.
 * CurChapter ties the request to its reply, since OnPage receives only the entries and takes the
 * chapter from there.
 */
#pragma once

#include <array>

#include "lobby/LobbyPopup.h"
#include "platform/services/BackEnd.h"

namespace ql {

class Button;
class Grid;
class Label;
class ScrollView;

/// The popup with each chapter's fastest clears.
class ChapterRankBoard : public LobbyPopup {
public:
    static Ref<ChapterRankBoard> Instance();
    // Chapters count from 1, so 0 and 7 have no board. Check this before OpenTab, which does not
    // check the range itself.
    static bool HasBoard(int chapter) { return chapter >= 1 && chapter <= kBoardCount; }

    void Describe(Members& members) override;

    void Set();
    void OnClick_Tap1() { OpenTab(1); }
    void OnClick_Tap2() { OpenTab(2); }
    void OnClick_Tap3() { OpenTab(3); }
    void OnClick_Tap4() { OpenTab(4); }
    void OnClick_Tap5() { OpenTab(5); }
    void OnClick_Tap6() { OpenTab(6); }
    void OnClick_Back() { Hide(); }

    void Set_Tap_Color(int index);
    void Set_byTap(LeaderboardPage page, int chapter);
    /// Hides every row.
    void All_Off();

private:
    // Also sizes btns_tap, so a further board needs its own tap handler and button too.
    static constexpr int kBoardCount = 6;

    void OpenTab(int chapter);
    void OnPage(const LeaderboardPage& page) { Set_byTap(page, CurChapter); }

    static inline Ref<ChapterRankBoard> _ins;

    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Object> go_card;
    Ref<Object> emptyNote_;
    Ref<Label> label_title;
    std::array<Ref<Button>, kBoardCount> btns_tap;
    /// The chapter shown or asked for; 0 for none.
    int CurChapter = 0;
};

}  // namespace ql
