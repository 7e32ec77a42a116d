#pragma once

#include "lobby/LobbyPopup.h"

namespace ql {

class Grid;
class ScrollView;
class Widget;

/// The popup that lists what reaching each milestone earns.
class ChapterStageReward : public LobbyPopup {
public:
    static Ref<ChapterStageReward> Instance();

    void Describe(Members& members) override;

    void Set();
    void OnClick_Close() { Hide(); }

private:
    void OnCreated() override;

    static inline Ref<ChapterStageReward> _ins;

    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Object> go_cardPrefab;
    /// The dialog around the list.
    Ref<Widget> body_;
};

}  // namespace ql
