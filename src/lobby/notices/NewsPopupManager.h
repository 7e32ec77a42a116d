#pragma once

#include <vector>

#include "lobby/LobbyPopup.h"

namespace ql {

class Grid;
class ScrollView;
struct NewsItem;
struct ServiceError;

/// The popup that fetches and shows the news.
class NewsPopupManager : public LobbyPopup {
public:
    static Ref<NewsPopupManager> Instance();

    void Describe(Members& members) override;

    void Set();
    void OnClick_Close();

private:
    void OnNews(const std::vector<NewsItem>& news);
    /// The busy overlay stays, and its time-out tells the player.
    void OnError(const ServiceError&) { OnClick_Close(); }

    static inline Ref<NewsPopupManager> _ins;

    Ref<ScrollView> m_ScrollView;
    Ref<Grid> m_Grid;
    Ref<Object> go_newscard;
};

}  // namespace ql
