/*
 * Takes stock of a finished run, moves the account's progress on and reports to the server. Set
 * keeps a fixed order, since the summary needs the level and best stage from before the run and
 * the report those from after it. Then the intro clip and the server's answer go on side by side;
 * each sets a flag, and AwaitReport shows kReady once both are there. Without an answer in time,
 * the same report can be sent again.
 */
#include "stage/screens/InGameEndResult.h"

#include "data/RunSave.h"
#include "data/UserInfoManager.h"
#include "data/records/MyValue.h"
#include "data/records/Offers.h"
#include "data/tables/Table_UserLevel.h"
#include "framework/KXUtil.h"
#include "framework/screens/NetLoading.h"
#include "framework/screens/PopupManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/storage/Settings.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "server/GamesServiceManager.h"
#include "server/ServerInfo.h"
#include "server/eScene.h"
#include "stage/pickups/ObjectPoolMgr.h"
#include "stage/screens/SkillOpen.h"

namespace ql {
namespace {

constexpr const char* kReviewAskedSetting = "ShowReviewPopup";
constexpr std::array kClearEvents{"Clear1-50", "Clear2-50", "Clear3-10", "Clear4-50", "Clear5-50", "Clear6-10"};
/// In milliseconds; a faster clear isn't believed.
constexpr int kShortestRankedTime = 1000;

bool IsNewBest(const ChapterStageData& progress, int stagesCleared) {
    return progress.SelectChapter == progress.BestChapter && progress.BestStage < stagesCleared;
}

// The stage she fell on doesn't count: lost on stage 7 gives 6, cleared on stage 50 gives 50.
// Without the floor, a loss on stage 0 would give -1.
int StagesCleared(bool chapterClear) {
    return std::max(UserInfoManager::Instance()->CurStage - (chapterClear ? 0 : 1), 0);
}

void GoToLobby() {
    LoadScene(eScene::Outgame);
}

void GoToStoreThenLobby() {
    ServerInfo::Open_StorePage();
    GoToLobby();
}

}  // namespace

QL_COMPONENT(InGameEndResult);

void InGameEndResult::Describe(Members& members) {
    MakeItemCardUIBase::Describe(members);
    QL_FIELDS(label_title, label_chapter, label_stage, label_userlevel, label_gold, slider_exp);
    QL_FIELDS(gos_uistatus, outcomes_);
    QL_HANDLERS(AnimEnd, AnimExpSlider, OnClick_Screen, OnClick_Resend);
}

// The run stays saved until the server has answered its report, or the player leaves without an answer: a game that
// dies before then offers the run again, and a report that did arrive is not paid twice.
void InGameEndResult::Set(bool _chapterClear) {
    ChapterClear = _chapterClear;
    // The last boss's loot is still on its way to her.
    if (ChapterClear) ObjectPoolMgr::Instance()->CollectAll();
    // Has to come before Add_UserExp, since it keeps the old level and share, from which
    // FillExpBar later starts.
    ShowSummary();
    MakeItemCard();
    const int exp = Offers::RunExp(SelectedChapter(), StagesCleared(ChapterClear));
    UserInfoManager::Instance()->m_UserInfoServerData.Add_UserExp(exp);
    Send_Result();
}

void InGameEndResult::ShowSummary() {
    const UserInfoManager& user = *UserInfoManager::Instance();
    KXUtil::InActivateObjects(outcomes_, ChapterClear);
    label_chapter->SetText(std::to_string(SelectedChapter()));
    label_stage->SetText(std::to_string(user.CurStage));
    label_gold->SetText(std::to_string(user.Get_GetItemInfo_Gold()));
    BeforeUserLevel = user.m_UserInfoServerData.Level;
    label_userlevel->SetText(std::to_string(BeforeUserLevel));
    slider_exp->SetValue(user.ShareOfLevel());
    // Asked while BestStage is still the old one; after RecordProgress the run would be measured
    // against itself.
    const bool isBest = IsNewBest(user.ChapterStageInfo, user.CurStage - 1);
    for (const Ref<Label> title : label_title) {
        title->SetText(isBest ? Localize("BestStage") + "!!" : Localize("GameResult"));
    }
}

void InGameEndResult::Send_Result() {
    // Kept because RecordProgress may move SelectChapter on, while OnReported still needs the
    // chapter that was played for its leaderboard.
    BeforeChapter = SelectedChapter();
    report_["Exp"] = std::to_string(UserInfoManager::Instance()->m_UserInfoServerData.Get_Exp());
    if (ChapterClear) AnnounceClear();
    RecordProgress();
    SendReport();
}

void InGameEndResult::AnnounceClear() {
    // Noted as asked at once, though the question waits for Leave, so that later clears of chapter
    // 1 don't bring it again.
    if (BeforeChapter == 1 && Settings::GetInt(kReviewAskedSetting) == 0) {
        Settings::SetInt(kReviewAskedSetting, 1);
        ShowReviewPopup = true;
    }
    if (BeforeChapter >= 1 && BeforeChapter <= std::ssize(kClearEvents)) {
        GamesServiceManager::Complete_Achievement(GamesServiceManager::AchievementId(BeforeChapter));
        ServerInfo::Send_CustomEvent(kClearEvents.at(BeforeChapter - 1));
    }
    // Works only ahead of RecordProgress, which raises BestChapter past the chapter just cleared.
    if (BeforeChapter == UserInfoManager::Instance()->ChapterStageInfo.BestChapter) {
        ServerInfo::Send_CustomEvent(fmt::format("CompleteChapter{}", BeforeChapter));
    }
}

// Clearing the newest chapter opens the next: with BestChapter 2, a clear of 2 makes BestChapter
// and SelectChapter 3 and BestStage 1. The last chapter has none to open, so its clear goes on to
// the stage comparison. A run that betters nothing reports no progress, just the Exp.
void InGameEndResult::RecordProgress() {
    ChapterStageData& progress = UserInfoManager::Instance()->ChapterStageInfo;
    ShowSkillOpen = ChapterClear && BeforeChapter == progress.BestChapter && BeforeChapter < MyValue::MaxChapter;
    if (ShowSkillOpen) {
        progress.SelectChapter = ++progress.BestChapter;
        progress.BestStage = 1;
        report_["BestChapter"] = report_["SelectChapter"] = std::to_string(progress.BestChapter);
    } else if (IsNewBest(progress, StagesCleared(ChapterClear))) {
        progress.BestStage = StagesCleared(ChapterClear);
    } else {
        return;
    }
    report_["BestStage"] = std::to_string(progress.BestStage);
}

// Serves the first try and each resend. The old wait is stopped first, or two of them could each
// open SkillOpen.
void InGameEndResult::SendReport() {
    KXUtil::InActivateObjects(gos_uistatus, kWaiting);
    StopRoutine(awaiting_);
    awaiting_ = StartRoutine(AwaitReport());
    ServerInfo::Instance()->EndGame(report_, ChapterClear, Bind(this, &InGameEndResult::OnReported));
}

void InGameEndResult::OnReported(int rankSeconds) {
    KXUtil::Save_InGameData(KXUtil::kNoRun);
    // Gathered before the early return: after a resend a second answer can come, and a positive
    // one must still count, though the leaderboard is left to the first.
    accepted_ |= rankSeconds > 0;
    if (std::exchange(serverRespon, true)) return;
    if (ChapterClear && rankSeconds > kShortestRankedTime) {
        GamesServiceManager::Update_Rank(rankSeconds, GamesServiceManager::LeaderboardId(BeforeChapter));
    }
}

Routine InGameEndResult::AwaitReport() {
    const double deadline = Time::Real() + NetLoading::kPatienceSeconds;
    while (!serverRespon && Time::Real() < deadline) co_await NextFrame();
    // Running out of patience doesn't end the wait: a late answer still leads to kReady.
    if (!serverRespon) KXUtil::InActivateObjects(gos_uistatus, kUnanswered);
    while (!serverRespon || !uidirecting) co_await NextFrame();
    KXUtil::InActivateObjects(gos_uistatus, kReady);
    if (ShowSkillOpen) SkillOpen::Instance()->Set();
}

void InGameEndResult::AnimExpSlider() {
    if (BeforeUserLevel >= Table_UserLevel::Instance()->Get_LastLevel()) return slider_exp->SetValue(1);
    StartRoutine(FillExpBar());
}

Routine InGameEndResult::FillExpBar() {
    const int level = UserInfoManager::Instance()->m_UserInfoServerData.Level;
    const float share = UserInfoManager::Instance()->ShareOfLevel();
    if (level > BeforeUserLevel) {
        while (slider_exp->Value() < 1) {
            slider_exp->SetValue(slider_exp->Value() + Time::Delta());
            co_await NextFrame();
        }
        slider_exp->SetValue(0);
        label_userlevel->SetText(std::to_string(level));
        Audio::Play({"LevelUp"});
    }
    while (slider_exp->Value() < share) {
        slider_exp->SetValue(std::min(slider_exp->Value() + Time::Delta(), share));
        co_await NextFrame();
    }
}

// The run has moved this side's progress on. Whether it has the server's too, only the server can tell.
void InGameEndResult::OnClick_Screen() {
    KXUtil::Save_InGameData(KXUtil::kNoRun);
    // accepted_ is false after no answer as well as after a 0; in both cases Leave waits for the
    // account to be reloaded.
    accepted_ ? Leave() : ServerInfo::Instance()->ReloadAccount(Bind(this, &InGameEndResult::Leave));
}

void InGameEndResult::Leave() {
    if (!ShowReviewPopup) return GoToLobby();
    ShowPopup(Localize("ReviewPopup"), &GoToStoreThenLobby, &GoToLobby);
}

}  // namespace ql
