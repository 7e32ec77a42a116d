/*
 * Signs the player in as a chain in which each answer starts the next request: games service,
 * social login, maintenance status, clock, user data, inventory, news and, without a request, the
 * version check. The order matters, because the version check needs both the title data and the
 * clock read earlier. The step in progress is remembered so that it can be taken again, and a
 * running count ties answers to the attempt that asked for them. `IsLogin` turns true only at the
 * end of the chain. The remaining operations refresh currencies, items or a leaderboard outside
 * it.
 */
#include "server/ServerInfo.h"

#include "data/UserInfoManager.h"
#include "data/tables/Table_Equip.h"
#include "framework/KXUtil.h"
#include "framework/screens/PopupManager.h"
#include "platform/core/Assets.h"
#include "platform/core/DateText.h"
#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/scene/App.h"
#include "platform/services/Analytics.h"
#include "platform/services/GamesService.h"
#include "platform/services/Services.h"
#include "platform/ui/text/Localization.h"
#include "server/AccountData.h"
#include "server/Notices.h"
#include "server/ServerCall.h"

namespace ql {
namespace {

constexpr std::int64_t kFirstBowSeq = 1;
constexpr int kLeaderboardLength = 100;

struct Statics {
    /// What the server's clock said, and the real time at which that was heard.
    std::optional<DateTime> timeRead;
    double timeReadAt = 0;
    std::string A_CE_msg;
};

BackEnd& Server() {
    return Services::Current().backEnd;
}

/// "2020.3.1".
DateTime ParseVersionDate(const std::string& text) {
    // Takes the fields as year, month and day, so "2020.3.1" becomes midnight at the start of 1
    // March 2020. Fewer than three fields make `at` throw.
    const std::vector<std::string> fields = Split(text, '.');
    return Midnight(Parse<int>(fields.at(0)), Parse<int>(fields.at(1)), Parse<int>(fields.at(2)));
}

void AskForUpdate() {
    ShowPopup(Localize("NeedUpdateApp"), &ServerInfo::Open_StorePage, &App::Quit);
}

}  // namespace

Ref<ServerInfo> ServerInfo::Instance() {
    return KeptObject(_ins, "ServerInfo");
}

DateTime ServerInfo::ServerTime() {
    const Statics& statics = Global<Statics>();
    // Until `OnServerTime` has run there is no reading, and the result is a default `DateTime`
    // rather than the current time.
    if (!statics.timeRead) return {};
    // With 12:00:00 read at real time 40, a call at real time 100 gives 12:01:00. The fraction is
    // rounded down to the clock's own tick.
    const std::chrono::duration<double> since(Time::Real() - statics.timeReadAt);
    return *statics.timeRead + std::chrono::floor<DateTime::duration>(since);
}

void ServerInfo::Send_CustomEvent(const std::string& name) {
    // `exchange` stores the new name and hands back the old one for the comparison. Only direct
    // repeats are dropped: A, A, B, A records A, B, A.
    if (std::exchange(Global<Statics>().A_CE_msg, name) != name) Services::Current().analytics.RecordEvent(name);
}

void ServerInfo::Open_StorePage() {
    // The identifier is appended as it is, so the configured address must end exactly where it
    // belongs.
    Device::Current().OpenUrl(Assets::Config().At("app").At("storePage").Text() + Device::AppIdentifier());
}

void ServerInfo::OnBackground(bool inBackground) {
    // Before the sign-in has ended there is nothing to recheck, since `CheckVersion` makes the
    // same comparison at the end of the chain.
    if (!inBackground && IsLogin) StartTask(RecheckVersion());
}

Routine ServerInfo::RecheckVersion() {
    // The time spent in the background reaches the clocks with the next frame.
    co_await NextFrame();
    if (IsVersionExpired()) AskForUpdate();
}

void ServerInfo::Init() {
    // The server code must be requested here, because `C2S_SocialLogin` later passes it to the
    // back end.
    Services::Current().games.Activate({.requestServerCode = true, .scopes = {"profile"}, .debugLog = true});
    Init_InApp_Store();
    FirstStep();
}

void ServerInfo::RetrySignIn() {
    // Does nothing while no step is recorded, which is so during the games service's own sign-in
    // and after the chain has ended.
    if (unfinishedStep_) (this->*unfinishedStep_)();
}

void ServerInfo::BeginStep(Step step) {
    unfinishedStep_ = step;
    // Makes every answer still under way stale. If `ReadInventory` begins as 5 and is retried as
    // 6, the answer to 5 is dropped and the answer to 6 passes.
    ++stepsBegun_;
    SetBusy(true);
}

/// Drops an answer that comes after its step was taken again, or the chain would run twice.
template <class T>
Callback<const T&> ServerInfo::InThisStep(Callback<const T&> handler) {
    // The count is copied when the handler is wrapped, so `BeginStep` must have run before.
    // Failure handlers are wrapped too, or a late failure of an abandoned attempt would stop a
    // chain that has moved on.
    return [self = Ref(this), step = stepsBegun_, handler](const T& answer) {
        if (self->stepsBegun_ == step) handler(answer);
    };
}

void ServerInfo::FirstStep() {
    // With no step recorded, a retry can't start a second sign-in while the games service is being
    // asked.
    unfinishedStep_ = nullptr;
    Services::Current().games.SignIn(Bind(this, &ServerInfo::OnGamesSignIn));
}

void ServerInfo::OnGamesSignIn(bool success, const std::string& message) {
    if (success) return C2S_SocialLogin();
    // No busy overlay: its time-out would replace the question.
    unfinishedStep_ = &ServerInfo::FirstStep;
    // The popup's answer goes through `RetrySignIn`, which finds the `FirstStep` recorded just
    // above.
    ShowPopup(message + "\n" + Localize("ReLogin"), Bind(this, &ServerInfo::RetrySignIn));
}

void ServerInfo::C2S_SocialLogin() {
    BeginStep(&ServerInfo::C2S_SocialLogin);
    Server().ForgetCredentials();
    Server().SignIn(
        {.titleId = Server().TitleId(), .serverCode = Services::Current().games.ServerCode(), .createAccount = true},
        InThisStep<SignedInAccount>(Bind(this, &ServerInfo::OnLogin)), InThisStep(FatalFailure("소셜 로그인 실패")));
}

void ServerInfo::OnLogin(const SignedInAccount& account) {
    // Nothing waits for this call, so the chain goes on whether or not the name has been set.
    Server().SetDisplayName(Services::Current().games.UserName());
    m_Userinfo = account;
    PassMaintenanceGate();
}

void ServerInfo::PassMaintenanceGate() {
    // The step begins here and not in `Check_Server`, which wraps its handlers with whatever count
    // is current.
    BeginStep(&ServerInfo::PassMaintenanceGate);
    Check_Server(Bind(this, &ServerInfo::Get_AllInfos));
}

void ServerInfo::Check_Server(Action act) {
    Server().ReadTitleData(InThisStep<TitleData>(Bind(this, &ServerInfo::OnTitleData, act)),
                           InThisStep(FatalFailure("서버 점검 체크 실패")));
}

void ServerInfo::OnTitleData(Action act, const TitleData& titleData) {
    m_TitleData = titleData;
    const std::vector<std::string> status = Split(m_TitleData.at("ServerStatus"), ',');
    // "0" runs `act`, while "1,Closed" shows "Closed" and ends the chain here. Any status but "0"
    // needs a second field, or `at` throws.
    status.at(0) == "0" ? act() : ShowFatalNotice(status.at(1));
}

void ServerInfo::Get_AllInfos() {
    BeginStep(&ServerInfo::Get_AllInfos);
    Get_ServerTime(Bind(this, &ServerInfo::OnServerTime));
}

void ServerInfo::Get_ServerTime(Callback<const DateTime&> act) {
    Server().ReadTime(InThisStep(act), InThisStep(FatalFailure("Get ServerTime 실패")));
}

void ServerInfo::OnServerTime(const DateTime& time) {
    // The two values form a pair and must change together, because `ServerTime` adds the time
    // since the second to the first.
    Global<Statics>().timeRead = time;
    Global<Statics>().timeReadAt = Time::Real();
    ReadUserData();
}

void ServerInfo::ReadUserData() {
    BeginStep(&ServerInfo::ReadUserData);
    // `BeginStep` has already raised the busy overlay, so the call brings no cover of its own, and
    // a refusal has to lower the overlay here.
    Send({.function = "GetUserReadOnlyData",
          .cover = ServerCall::Cover::None,
          .noResult = ServerCall::NoResult::Throw,
          .codeRequired = false,
          .onSuccess = InThisStep<Reply>(Bind(this, &ServerInfo::OnUserData)),
          .onRefused = [](const std::string&) { SetBusy(false); },
          .onTransportFailure = InThisStep(FatalFailure("유저 정보 획득 실패"))});
}

void ServerInfo::OnUserData(const Reply& data) {
    ApplyUserData(data);
    ReadInventory();
}

void ServerInfo::ReadInventory() {
    BeginStep(&ServerInfo::ReadInventory);
    Server().ReadInventory(InThisStep<Inventory>(Bind(this, &ServerInfo::OnInventory)),
                           InThisStep(FatalFailure("인벤토리 획득 실패")));
}

void ServerInfo::OnInventory(const Inventory& inventory) {
    ApplyCurrencies(inventory, /*refreshTopBar=*/false);
    ApplyItems(inventory);
    // Must follow `ApplyItems`, since the bow is looked up among the items. If it isn't there, the
    // sign-in goes on without equipping it.
    if (m_Userinfo->newlyCreated) {
        Table_Equip& items = *Table_Equip::Instance();
        if (const ItemRef bow = items.FindBySeq(kFirstBowSeq)) items.UnEquipAndEquip(*bow);
        Send_CustomEvent("FirstLogin");
    }
    ReadNews();
}

void ServerInfo::ReadNews() {
    BeginStep(&ServerInfo::ReadNews);
    // No failure handler is given, but the step stays recorded, so `RetrySignIn` can ask for the
    // news again.
    Server().ReadNews(InThisStep<std::vector<NewsItem>>(Bind(this, &ServerInfo::OnNews)), {});
}

void ServerInfo::OnNews(const std::vector<NewsItem>& news) {
    list_news = news;
    // The overlay comes down first, because the version check asks the server nothing and may put
    // up a popup.
    SetBusy(false);
    CheckVersion();
}

void ServerInfo::CheckVersion() {
    // Recorded without `BeginStep`, as there is no answer to wait for. A refused version leaves it
    // recorded, so a retry repeats the check, and `IsLogin` stays false.
    unfinishedStep_ = &ServerInfo::CheckVersion;
    const Reply versions = Reply::FromText(m_TitleData.at("Version"));
    // "Version" maps each accepted app version to its end date. With {"1.4": "2020.3.1"}, version
    // 1.4 passes up to midnight on 1 March 2020 and is refused after it, and 1.5 is refused at
    // once.
    if (!versions.Has(Device::AppVersion())) return AskForUpdate();
    AppTime = ParseVersionDate(versions.Text(Device::AppVersion()));
    if (IsVersionExpired()) return AskForUpdate();
    unfinishedStep_ = nullptr;
    IsLogin = true;
}

void ServerInfo::Save_InGameServerData(const Json& jsonData) {
    m_ChapterServerData = ReadGrant(Reply(jsonData));
}

void ServerInfo::Update_Currency(const Json& o) {
    UserInfoManager::Instance()->Set_Currency(Reply(o).Counts(), /*_immadiateSet=*/true);
}

void ServerInfo::Refresh_Currency(const Json& functionResult) {
    UserInfoManager::Instance()->Set_Currency(Reply(functionResult).Counts(), /*_immadiateSet=*/false);
}

void ServerInfo::Update_EnergyRechargeInfo(Action act) {
    // Runs outside the sign-in chain, so the answer isn't tied to a step. `act` runs once the new
    // currencies are in place.
    const auto onInventory = [act](const Inventory& inventory) {
        ApplyCurrencies(inventory, /*refreshTopBar=*/true);
        act();
    };
    Server().ReadInventory(onInventory, FatalFailure("재화 갱신 실패"));
}

void ServerInfo::ReloadAccount(Action act) {
    // Handles the second of two requests made in turn, so `act` sees both the new user data and
    // the new inventory.
    const auto onInventory = [act](const Inventory& inventory) {
        SetBusy(false);
        ApplyCurrencies(inventory, /*refreshTopBar=*/true);
        ApplyItems(inventory);
        act();
    };
    Send({.function = "GetUserReadOnlyData", .codeRequired = false, .onSuccess = [onInventory](const Reply& data) {
              ApplyUserData(data);
              // Covers the second request; `onInventory` lowers the overlay again.
              SetBusy(true);
              Server().ReadInventory(onInventory, {});
          }});
}

void ServerInfo::Get_Leaderboard(int chapter, Callback<const LeaderboardPage&> act) {
    const auto onPage = [act](const LeaderboardPage& page) {
        // Lowered before `act`, so that an overlay raised by `act` itself would stay up.
        SetBusy(false);
        act(page);
    };
    SetBusy(true);
    // Chapter 3 reads the statistic "Chapter 3", so the name must match the server's exactly,
    // space included.
    Server().ReadLeaderboard({.statistic = "Chapter " + std::to_string(chapter), .maxEntries = kLeaderboardLength},
                             onPage, {});
}

}  // namespace ql
