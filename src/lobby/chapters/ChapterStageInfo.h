#pragma once

#include "lobby/LobbyPopup.h"

namespace ql {

class Grid;
class ScrollView;

/// The popup in which the player swipes through the chapters and picks one.
class ChapterStageInfo : public LobbyPopup {
public:
    static Ref<ChapterStageInfo> Instance();

    void Describe(Members& members) override;

    void Set();
    void OnClick_Close() { Hide(); }

private:
    static inline Ref<ChapterStageInfo> _ins;

    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Object> go_cardprefab;
};

}  // namespace ql
