/*
 * Checks that settings survive a killed process, that a profile which is in use, unwritable or
 * damaged is refused, and that Cipher rejects bad input. StorageTest makes its own Driver objects
 * on a profile folder in the temporary directory, since the tests must open, close and reopen it
 * themselves.
 */
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "platform/storage/Cipher.h"
#include "platform/storage/Database.h"
#include "platform/storage/Settings.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(profile); }

    // The process id keeps simultaneous runs apart. The path is fixed before any fork, so a child
    // and its parent use the same folder; options copies it and must stay declared after it.
    const fs::path profile = fs::temp_directory_path() / fmt::format("quiverlight-storage-{}", getpid());
    const DriverOptions options{.profile = profile, .launch = false};
};

TEST_F(StorageTest, AKillKeepsEveryFinishedFrameAndNothingOfTheLast) {
    const pid_t child = fork();
    if (child == 0) {
        Driver driver(options);
        Settings::SetInt("gone", 1);
        driver.Frame();
        Settings::RemoveAll();
        Settings::SetInt("stage", 3);
        Settings::SetString("name", "'); DROP TABLE settings; --");
        driver.Frame();
        Settings::SetInt("stage", 4);
        // SIGKILL runs no destructors, so nothing can be written on the way out. Stage 4 was set
        // after the last finished frame and must be lost, leaving 3.
        raise(SIGKILL);
    }
    // The child must be gone before the parent opens the same profile.
    waitpid(child, nullptr, 0);

    const Driver driver(options);
    EXPECT_EQ(Settings::GetInt("stage"), 3);
    EXPECT_EQ(Settings::GetString("name"), "'); DROP TABLE settings; --");
    // The name holds text, so asking for a number gives the fallback.
    EXPECT_EQ(Settings::GetInt("name", -1), -1);
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST_F(StorageTest, AProfileInUseOrUnwritableIsRefused) {
    const Profile held(profile);
    EXPECT_THAT([&] { Profile{profile}; }, ThrowsMessage<StorageError>(HasSubstr("already running")));
    // No folder can be made below lock, as lock is a plain file inside the held profile.
    EXPECT_THAT([&] { Profile{profile / "lock/below"}; }, ThrowsMessage<StorageError>(HasSubstr("cannot write")));
}

TEST_F(StorageTest, ADamagedFileIsRefusedAndLeftAlone) {
    const fs::path file = profile / "settings.db";
    {
        // The driver has to close before the file is cut. The 500 values of 100 characters make it
        // large enough that half of it is missing real content.
        const Driver driver(options);
        for (int i = 0; i < 500; ++i) Settings::SetString(std::to_string(i), std::string(100, 'x'));
    }
    const auto size = fs::file_size(file) / 2;
    fs::resize_file(file, size);
    EXPECT_THAT([&] { Driver{options}; }, ThrowsMessage<StorageError>(HasSubstr("is damaged")));
    // An unchanged size shows that the refused file was neither repaired nor replaced.
    EXPECT_EQ(fs::file_size(file), size);

    std::ofstream(file) << std::string(4096, '?');
    EXPECT_THAT([&] { Driver{options}; }, ThrowsMessage<StorageError>(HasSubstr("is damaged")));
}

TEST(CipherTest, RefusesWhatItDidNotMakeAndCarriesOn) {
    Cipher cipher("0123456789abcdef", {});
    const std::string secret = cipher.Encrypt("secret");
    EXPECT_ANY_THROW(cipher.Decrypt(secret.substr(1)));
    // The failed attempt above must leave the cipher usable.
    EXPECT_EQ(cipher.Decrypt(FromBase64(ToBase64(secret))), "secret");
    // In turn: a length that is no multiple of four, padding in the middle, characters outside the
    // alphabet, and nothing but padding.
    for (const char* text : {"abc", "a=bc", "!!!!", "===="}) EXPECT_ANY_THROW(FromBase64(text)) << text;
    EXPECT_ANY_THROW(Cipher("short"));
}

}  // namespace
}  // namespace ql
