/*
 * Draws the lobby page for the selected chapter and routes its buttons. Set refreshes everything
 * from the user's progress, the chapter and reward tables and the server's time. The reward button
 * has two roles, told apart by its badge: with the badge shown a click claims the target reward,
 * otherwise it opens the reward list. A claim goes to the server first, and its callback then
 * records the progress, redraws the reward part and presents the reward.
 */
#include "lobby/chapters/Lobby_Stage.h"

#include <algorithm>

#include "data/UserInfoManager.h"
#include "data/tables/Table_ChapterInfo.h"
#include "data/tables/Table_ChapterReward.h"
#include "lobby/TwinLabels.h"
#include "lobby/attendance/AttendanceUI.h"
#include "lobby/chapters/ChapterStageInfo.h"
#include "lobby/chapters/ChapterStageReward.h"
#include "lobby/notices/Coupon.h"
#include "lobby/notices/NewsCard.h"
#include "lobby/notices/NewsPopupManager.h"
#include "lobby/ranks/ChapterRankBoard.h"
#include "lobby/rewards/RewardItems.h"
#include "lobby/shop/DayPackageManager.h"
#include "lobby/shop/NewYearEvent.h"
#include "platform/animation/Animation.h"
#include "platform/core/DateText.h"
#include "platform/scene/Members.h"
#include "platform/services/GamesService.h"
#include "platform/services/Services.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/GamesServiceManager.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

// Returns a reference into the user's data, so what OnRewardClaimed writes through it is seen by
// every later reader.
ChapterStageData& Progress() {
    return UserInfoManager::Instance()->ChapterStageInfo;
}

/// The event runs by Korean dates.
bool IsNewYearEventOn() {
    // Korea is nine hours ahead of UTC, so a server time of 19 January 15:00 counts as 20 January
    // 00:00 and starts the event. The end is exclusive: the last day is 31 January.
    const DateTime inKorea = ServerInfo::ServerTime() + std::chrono::hours(9);
    return inKorea >= Midnight(2020, 1, 20) && inKorea < Midnight(2020, 2, 1);
}

}  // namespace

QL_COMPONENT(Lobby_Stage);

void Lobby_Stage::Describe(Members& members) {
    LobbyMenuBase::Describe(members);
    QL_FIELDS(m_StageRewardAnim, go_StageRewardNew, go_daypackNew, go_newsNew, go_dailyANew, go_btnNewYear);
    QL_FIELDS(label_StageRewardPurpose, label_Chapter, label_MaxStage);
    QL_FIELDS(label_StageRewardPurpose2, label_Chapter2, label_MaxStage2);
    QL_FIELDS(progress_, sprite_Card, arrMap, arrGamesServiceButton, m_LeftTopButtonGrid);
    QL_HANDLERS(OnClick_CenterStage, OnClick_ChapterStageReward, OnClick_DayPack, OnClick_News, OnClick_DailyA);
    QL_HANDLERS(OnClick_RankBoard, OnClick_GamesService_A, OnClick_GamesService_L, OnClick_Coupon);
    QL_HANDLERS(OnClick_NewYearEvent);
}

void Lobby_Stage::OnCreated() {
    instance_ = this;
    // The attendance popup opens by itself when the page is created while an attendance reward is
    // waiting.
    if (UserInfoManager::Instance()->CanGetAttendance) OnClick_DailyA();
    for (const Ref<Object> button : arrGamesServiceButton) button->SetActive(true);
    // Laid out after the buttons are switched on, so that the grid works with their final state.
    m_LeftTopButtonGrid->LayOut();
}

void Lobby_Stage::Set() {
    go_btnNewYear->SetActive(IsNewYearEventOn());
    Set_CenterUI();
    Set_RewardInfo();
    Set_New();
}

void Lobby_Stage::Set_CenterUI() {
    const ChapterInfoData& chapter = Table_ChapterInfo::Instance()->Chapter(SelectedChapter());
    // A chapter before the best one counts as fully played. With BestChapter 3 and BestStage 12,
    // chapter 2 of 50 stages shows 50/50, and chapter 3 shows 12/50.
    const int reached = chapter.Chapter < Progress().BestChapter ? chapter.MaxStage : Progress().BestStage;
    SetTwinText(label_Chapter, label_Chapter2, fmt::format("{}.{}", chapter.Chapter, Localize(chapter.Name)));
    SetTwinText(label_MaxStage, label_MaxStage2,
                fmt::format("{} : {}/{}", Localize("Stage"), reached, chapter.MaxStage));
    // The cast keeps the fraction: 12 of 50 gives 0.24, where integer division would give 0 until
    // the last stage. MaxStage must not be zero.
    progress_->SetValue(static_cast<float>(reached) / chapter.MaxStage);
    sprite_Card->SetName(chapter.CardName);
    // Chapters count from 1 and arrMap from 0, so chapter 3 uses entry 2.
    KXUtil::InActivateObjects(arrMap, chapter.Chapter - 1);
}

void Lobby_Stage::Set_RewardInfo() {
    const ChapterRewardData& target = Table_ChapterReward::Instance()->Get_TargetChapterStage();
    // After the last reward the target is the first one again.
    const bool noneLeft = Progress().HasClaimed(target.Chapter, target.Stage);
    const bool earned = !noneLeft && Progress().HasReached(target.Chapter, target.Stage);
    SetTwinText(label_StageRewardPurpose, label_StageRewardPurpose2,
                noneLeft ? Localize("AllRewardsClaimed")
                         : Localize("ChapterStageClearCondition", target.Chapter, target.Stage));
    // The badge is more than decoration: OnClick_ChapterStageReward reads its active state to
    // choose between claiming and opening the list.
    go_StageRewardNew->SetActive(earned);
    m_StageRewardAnim->SetEnabled(earned);
    // The animation may be switched off in mid-swing, so the rotation is reset to keep the button
    // from staying tilted.
    if (!earned) m_StageRewardAnim->Owner().SetLocalRotation({});
}

void Lobby_Stage::Set_New() {
    const UserInfoManager& user = *UserInfoManager::Instance();
    // Compares calendar days, not elapsed hours: a time stored at 23:50 lights the badge again at
    // 00:10.
    go_daypackNew->SetActive(StartOfDay(user.m_DayPakage3Time) != StartOfDay(ServerInfo::ServerTime()));
    // With no news at all, all_of is true and the badge stays off.
    go_newsNew->SetActive(!std::ranges::all_of(ServerInfo::Instance()->list_news, NewsCard::IsRead));
    go_dailyANew->SetActive(user.CanGetAttendance);
}

void Lobby_Stage::OnClick_ChapterStageReward() {
    if (!go_StageRewardNew->IsActiveSelf()) return ChapterStageReward::Instance()->Set();
    const ChapterRewardData& target = Table_ChapterReward::Instance()->Get_TargetChapterStage();
    // The target is bound to the callback, so the reward recorded is the one that was asked for,
    // not one looked up again when the answer arrives.
    ServerInfo::Instance()->Update_ChapterStage(target, Bind(this, &Lobby_Stage::OnRewardClaimed, target));
}

void Lobby_Stage::OnRewardClaimed(const ChapterRewardData& reward) {
    // The progress must be written before Set_RewardInfo, which works out the next text and badge
    // from it.
    Progress().RewardChapter = reward.Chapter;
    Progress().RewardStage = reward.Stage;
    Set_RewardInfo();
    RewardItems::Instance()->Set(reward);
}

void Lobby_Stage::OnClick_CenterStage() {
    ChapterStageInfo::Instance()->Set();
}

void Lobby_Stage::OnClick_DayPack() {
    DayPackageManager::Instance()->Set();
}

void Lobby_Stage::OnClick_News() {
    NewsPopupManager::Instance()->Set();
}

void Lobby_Stage::OnClick_DailyA() {
    AttendanceUI::Instance()->Set();
}

void Lobby_Stage::OnClick_RankBoard() {
    ChapterRankBoard::Instance()->Set();
}

void Lobby_Stage::OnClick_GamesService_A() {
    Services::Current().games.ShowAchievements();
}

void Lobby_Stage::OnClick_GamesService_L() {
    // For a chapter without a board the click does nothing, and no leaderboard id is looked up.
    if (!ChapterRankBoard::HasBoard(SelectedChapter())) return;
    Services::Current().games.ShowLeaderboard(GamesServiceManager::LeaderboardId(SelectedChapter()));
}

void Lobby_Stage::OnClick_Coupon() {
    Coupon::Instance()->Set();
}

void Lobby_Stage::OnClick_NewYearEvent() {
    NewYearEvent::Instance()->Set();
}

}  // namespace ql
