/*
 * Damages the stored profile in three ways and checks what a player would meet: files cut short,
 * settings overwritten with garbage, and a disk that takes no more. The fixture first creates a
 * profile with a rich account and a saved run, then closes the game, so that the tests can change
 * the files and start it again. A start that fails is read from its StorageError through Refusal.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <random>

#include "data/RunSave.h"
#include "faults/ProfileTest.h"
#include "framework/ErrorLogHookManager.h"
#include "platform/storage/Settings.h"

namespace ql {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator(stream), {}};
}

/// While it lasts, no file can be written to.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. It is ignored
    // before the limit is set, so that the write fails with an error instead.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // The hard limit stays as it was, because an ordinary process could not raise it again
        // afterwards.
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    sighandler_t handler_;
    rlimit limit_{};
};

/// The profile holds a rich account and a saved run.
class DamageTest : public ProfileTest {
protected:
    DamageTest() {
        DriverOptions rich = options;
        rich.account = AccountKind::Rich;
        // Local to the constructor, so the game has closed its files before a test touches them.
        Driver driver(rich);
        SignIn(driver);
        KXUtil::Save_InGameData(3);
    }

    /// Why the game refuses to start; empty when it does start.
    std::string Refusal() const {
        // Other exceptions pass through and fail the test.
        try {
            Driver driver(options);
            SignIn(driver);
            return "";
        } catch (const StorageError& error) {
            return error.what();
        }
    }

    static Account Held() { return LocalServices::Current().backEnd.ReadAccount(); }

    std::mt19937 random{1};
};

TEST_F(DamageTest, ATruncatedFileIsRefusedAndLeftAsItIs) {
    for (const char* name : {"account.db", "settings.db"}) {
        const fs::path file = options.profile / name;
        const std::string whole = Contents(file);
        std::vector<size_t> lengths{1, 50, 4096, whole.size() - 4096, whole.size() - 1};
        // Gives 1 to size - 1, so neither an empty file nor the whole one.
        for (int round = 0; round < Rounds(10); ++round) lengths.push_back(1 + random() % (whole.size() - 1));
        for (const size_t length : lengths) {
            SCOPED_TRACE(fmt::format("{} cut to {} of {}", name, length, whole.size()));
            // The stream is a temporary and closes at the end of the statement, so the cut file is
            // complete on disk before the game starts.
            std::ofstream(file, std::ios::binary) << whole.substr(0, length);
            EXPECT_THAT(Refusal(), HasSubstr(file.string() + " is damaged"));
            EXPECT_TRUE(Contents(file) == whole.substr(0, length));
        }
        // The next file must be the sole damaged one, and the last check needs a sound profile.
        std::ofstream(file, std::ios::binary) << whole;
    }
    EXPECT_EQ(Refusal(), "");
}

TEST_F(DamageTest, GarbledSettingsCostTheRunButNotTheGame) {
    const std::vector<std::string> garbage{
        "", "?", "-1", "7", "99999999999999999999", "\xff\xfe", "AAAAAAAAAAAAAAAAAAAAAA=="};
    for (int round = 0; round < Rounds(3); ++round) {
        {
            // The block closes the database before the game opens it.
            Database settings(options.profile / "settings.db");
            for (const Database::Row& row : settings.Run("SELECT key FROM settings")) {
                settings.Run("UPDATE settings SET value = ? WHERE key = ?",
                             {garbage.at(random() % garbage.size()), row[0]});
            }
        }
        Driver driver({.profile = options.profile});
        driver.SignIn();
        EXPECT_EQ(KXUtil::Get_InGameData_Stage(), KXUtil::kNoRun);
        EXPECT_THAT(driver.Errors(), testing::IsEmpty());
        // Gives the next round a run to lose again.
        KXUtil::Save_InGameData(3);
    }
}

TEST_F(DamageTest, AFullDiskIsToldAndCostsNothing) {
    const Action writes[] = {[] { ServerInfo::Instance()->Buy_Gold(501, {}, {}, 1); },
                             [] { KXUtil::Save_InGameData(4); }};
    for (const Action& write : writes) {
        std::optional<Driver> driver(options);
        ErrorLogHookManager::OnRuntimeMethodLoad();
        SignIn(*driver);
        const int gems = Held().gems;
        {
            const FullDisk full;
            Guarded(write);
            driver->Wait(11);
            const bool told = driver->Shows(Localize("StorageFailed"));
            // The game is closed while the disk is still full, so it cannot make up for the failed
            // write on its way out.
            driver.reset();
            EXPECT_TRUE(told);
        }
        driver.emplace(options);
        SignIn(*driver);
        // Neither the purchase nor the save may have left a trace: the gems are as before, and the
        // stage is 3, not 4.
        EXPECT_EQ(Held().gems, gems);
        EXPECT_EQ(KXUtil::Get_InGameData_Stage(), 3);
    }
    const FullDisk full;
    EXPECT_THAT(Refusal(), HasSubstr("cannot use " + options.profile.string()));
}

}  // namespace
}  // namespace ql
