#pragma once

#include <unistd.h>

#include "data/tables/TableBase.h"

#include "platform/core/Strings.h"
#include "support/GameTest.h"

namespace ql {

/// How often a random trial is repeated: a few times, or as often as QUIVERLIGHT_ROUNDS says.
inline int Rounds(int usually) {
    const char* wanted = std::getenv("QUIVERLIGHT_ROUNDS");
    return wanted ? Parse<int>(wanted) : usually;
}

/// Takes a client in an empty scene as far as the lobby would, which delivers what the store has kept.
inline void SignIn(Driver& driver) {
    TableBase::Instance();
    ServerInfo::Instance()->Init();
    if (!driver.WaitUntil([] { return ServerInfo::Instance()->IsLogin; })) throw std::runtime_error("no sign-in");
    ServerInfo::Instance()->Check_Retrieved();
    driver.Wait(0.1);
}

/// A profile that lasts for the test, on which it starts and ends games itself.
class ProfileTest : public testing::Test {
protected:
    ~ProfileTest() override { std::filesystem::remove_all(options.profile); }

    const DriverOptions options{
        .profile = std::filesystem::temp_directory_path() / fmt::format("quiverlight-faults-{}", getpid()),
        .launch = false};
};

}  // namespace ql
