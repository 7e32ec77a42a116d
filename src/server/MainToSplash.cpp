/*
 * Runs the start-up as one routine: it starts the server client, swaps the splash for the title
 * and waits until the login and the store are both ready. It then loads the lobby, or asks the
 * server for a first run and enters the game once that is granted. Meanwhile OnUpdate watches for
 * a stop and offers a retry, and awaitingFirstRun_ tells which step the retry repeats.
 */
#include "server/MainToSplash.h"

#include "data/tables/TableBase.h"
#include "framework/KXUtil.h"
#include "framework/screens/NetLoading.h"
#include "framework/screens/PopupManager.h"
#include "platform/scene/App.h"
#include "platform/scene/Templates.h"
#include "platform/services/Services.h"
#include "platform/ui/motion/Tween.h"
#include "server/DebugOptions.h"
#include "server/Notices.h"
#include "server/ServerInfo.h"
#include "server/eScene.h"

namespace ql {
namespace {

constexpr float kSplashSeconds = 1.5f;
/// How much the busy overlay hides, of the title and of all that follows.
constexpr float kBusyAlphaOnTitle = 0.01f;
constexpr float kBusyAlphaInGame = 0.56f;

}  // namespace

QL_COMPONENT(MainToSplash);

void MainToSplash::Describe(Members& members) {
    QL_FIELDS(m_goSplash, m_goTitle, tweenpos, status_, deadEnd_);
    QL_HANDLERS(OnClick_Retry, OnClick_Quit);
}

void MainToSplash::OnCreated() {
    DebugPanel& panel = Services::Current().debugPanel;
    panel.SetOptions(DebugOptions::List());
    panel.SetTriggerEnabled(false);
}

void MainToSplash::OnStart() {
    StartRoutine(StartUp());
}

Routine MainToSplash::StartUp() {
    NetLoading::Instance()->falpha = kBusyAlphaOnTitle;
    Templates::Clone("UI/Long_Hall");
    Templates::Clone("UI/Lighting");
    const Ref<ServerInfo> server = ServerInfo::Instance();
    TableBase::Instance()->Owner().SetLocalPosition({});
    server->Init();

    co_await Seconds(kSplashSeconds);
    m_goSplash->SetActive(false);
    m_goTitle->SetActive(true);
    tweenpos->SetEnabled(true);

    do {
        // A failed sign-in doesn't end this loop, so a successful retry lets the same routine go
        // on.
        co_await NextFrame();
    } while (!server->IsLogin || !server->IsStoreController());
    NetLoading::Instance()->falpha = kBusyAlphaInGame;
    server->Agree ? LoadScene(eScene::Outgame) : StartFirstRun();
}

void MainToSplash::StartFirstRun() {
    awaitingFirstRun_ = true;
    ServerInfo::Instance()->StartGame(Bind(this, &MainToSplash::EnterFirstRun));
}

void MainToSplash::EnterFirstRun() {
    // A retry can leave two calls under way; the first answer clears the flag, and a second one
    // loads nothing.
    if (std::exchange(awaitingFirstRun_, false)) LoadScene(eScene::InGame);
}

void MainToSplash::OnUpdate() {
    // StartGame keeps the busy overlay up while its call runs, so an awaited run without the
    // overlay means that the call has failed or timed out.
    const bool stopped = !IsBusy() && (awaitingFirstRun_ || ServerInfo::Instance()->CanRetrySignIn());
    status_->SetActive(!stopped);
    deadEnd_->SetActive(stopped && !PopupManager::Instance()->Owner().IsActive());
}

void MainToSplash::OnClick_Retry() {
    awaitingFirstRun_ ? StartFirstRun() : ServerInfo::Instance()->RetrySignIn();
}

void MainToSplash::OnClick_Quit() {
    App::Quit();
}

}  // namespace ql
