#pragma once

#include "data/tables/TableBase.h"
#include "framework/screens/SoundManager.h"
#include "support/GameTest.h"

namespace ql {

/// The real client on the real local services, in an otherwise empty scene.
class ClientTest : public GameTest {
protected:
    static constexpr double kSignInSeconds = 4.5;

    explicit ClientTest(std::optional<AccountKind> account = {}) : GameTest({.launch = false, .account = account}) {}

    /// Does what the splash scene would, and gives the sign-in the time that it needs.
    void SignIn() {
        SoundManager::OnRuntimeMethodLoad();
        TableBase::Instance();
        Server().Init();
        driver.Wait(kSignInSeconds);
    }
};

}  // namespace ql
