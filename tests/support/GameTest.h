#pragma once

#include "data/UserInfoManager.h"
#include "local/LocalServices.h"
#include "platform/ui/text/Localization.h"
#include "server/ServerInfo.h"
#include "support/EngineTest.h"

namespace ql {

/// The whole game on the real local services. It stands before its first frame, so a test can `Edit` the account or
/// `Arrange` a fault, and then calls `driver.SignIn()` to get past the title.
class GameTest : public EngineTest {
protected:
    /// Long enough for a popup to open, or to close and run its OK.
    static constexpr double kSettle = 0.5;

    explicit GameTest(AccountKind account = AccountKind::Lobby) : EngineTest({.account = account}) {}
    explicit GameTest(DriverOptions options) : EngineTest(std::move(options)) {}

    static LocalServices& Local() { return LocalServices::Current(); }
    static ServerInfo& Server() { return *ServerInfo::Instance(); }
    static UserInfoManager& User() { return *UserInfoManager::Instance(); }
    /// The account as the back end holds it.
    static Account Held() { return Local().backEnd.ReadAccount(); }
    static void Edit(const std::function<void(Account&)>& edit) { Local().backEnd.EditAccount(edit); }
    static void Arrange(const std::string& request, Fault fault) { Local().courier.Arrange(request, fault); }
    /// The function's next call doesn't run, and gets this reply.
    static void AnswerWith(const std::string& function, FunctionResult reply) {
        Arrange(function, {.kind = Fault::Kind::Garble, .reply = reply});
    }

    /// Taps a button, and lets what it starts settle.
    void Press(const std::string& button);
    /// Whether the text of that key is on the screen.
    bool Tells(const std::string& key) const { return driver.Shows(Localize(key)); }
    /// Checks that the client's money, keys, scrolls, experience and items are the back end's.
    static void ExpectInStep();
};

}  // namespace ql
