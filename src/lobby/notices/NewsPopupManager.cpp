/*
 * Fetches the news each time the popup is opened and builds one card per item. Set clears the old
 * cards and raises the busy overlay, then the reply arrives in OnNews or OnError. Filling a card
 * marks its item as read, so every way out goes through OnClick_Close, which has Lobby_Stage
 * refresh itself.
 */
#include "lobby/notices/NewsPopupManager.h"

#include "framework/screens/NetLoading.h"
#include "lobby/chapters/Lobby_Stage.h"
#include "lobby/notices/NewsCard.h"
#include "platform/scene/Members.h"
#include "platform/services/BackEnd.h"
#include "platform/services/Services.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/layout/ScrollView.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(NewsPopupManager);

Ref<NewsPopupManager> NewsPopupManager::Instance() {
    return SceneClone(_ins, "UI/Prefab/NewsPopup");
}

void NewsPopupManager::Describe(Members& members) {
    QL_FIELDS(m_ScrollView, m_Grid, go_newscard);
    QL_HANDLERS(OnClick_Close);
}

void NewsPopupManager::Set() {
    Show(Bind(this, &NewsPopupManager::OnClick_Close));
    DestroyCards(*m_Grid);
    NetLoading::Instance()->Set_Active(true);
    Services::Current().backEnd.ReadNews(Bind(this, &NewsPopupManager::OnNews), Bind(this, &NewsPopupManager::OnError));
}

void NewsPopupManager::OnNews(const std::vector<NewsItem>& news) {
    NetLoading::Instance()->Set_Active(false);
    ServerInfo::Instance()->list_news = news;
    // With no news the popup closes itself, after the overlay is down and the empty list is
    // stored.
    if (news.empty()) return OnClick_Close();
    for (const NewsItem& item : news) KXUtil::Get_Clone<NewsCard>(*go_newscard, m_Grid->Owner())->Set(item);
    m_ScrollView->ScrollToStart();
}

void NewsPopupManager::OnClick_Close() {
    Hide();
    Lobby_Stage::Instance()->Set_New();
}

}  // namespace ql
