#pragma once

#include "framework/screens/BackKeyManager.h"
#include "lobby/Lobby.h"
#include "platform/core/Assets.h"
#include "platform/ui/widgets/Label.h"
#include "support/GameTest.h"

namespace ql {

/// A game that goes to the lobby, with an empty scene in place of the run.
class LobbyTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Signs in to the account as `edit` leaves it. Today's attendance is claimed unless it says otherwise.
    void Enter(const std::function<void(Account&)>& edit = [](Account&) {}) {
        Assets::Provide("scenes/InGame.yaml", "children: {}");
        Edit([&](Account& account) {
            account.attendanceOpen = false;
            edit(account);
        });
        driver.SignIn();
    }
    void Back() {
        driver.Back();
        driver.Wait(kSettle);
    }
    void Swipe(Vec2 from, Vec2 to) {
        driver.Drag(from, to, 0.3);
        driver.Wait(1);
    }

    static Object& Part(std::string_view path) { return *Lobby::Instance()->Owner().Find(path); }
    static std::string TextOf(std::string_view path) { return Part(path).Get<Label>()->Text(); }
    static bool IsShown(std::string_view path) { return Part(path).IsActive(); }
    static std::string Tab() { return Lobby::Instance()->CurrentTab(); }
    static int OpenScreens() { return BackKeyManager::Instance()->Depth(); }
    static int Sent(const std::string& request) { return Local().courier.TimesSent(request); }
};

}  // namespace ql
