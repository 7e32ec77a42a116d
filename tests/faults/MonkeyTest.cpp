/*
 * Lets the monkey loose on the whole game, one seeded sitting per test case. Spells of random
 * deeds alternate between wherever the game stands and a fresh run, and each must end with a way
 * back to the lobby. Errors are collected after every deed, so a failure comes with the diary that
 * led up to it.
 */
#include <fmt/ranges.h>

#include <ranges>

#include "faults/Monkey.h"
#include "faults/ProfileTest.h"
#include "platform/core/Time.h"
#include "stage/hud/InGameUIMgr.h"
#include "support/GameTest.h"

namespace ql {
namespace {

constexpr int kSpells = 8;
constexpr int kActsInSpell = 80;
constexpr glm::ivec2 kSizes[] = {{540, 960}, {540, 1200}, {600, 800}};
constexpr const char* kLanguages[] = {"English", "Korean", "Japanese", "ChineseTraditional", "French"};

// The list lengths 3, 5 and 4 share no factor, so a combination returns only after 60 seeds. Seed
// 7 gets 540 by 1200, Japanese and account kind 3.
DriverOptions OptionsOf(int seed) {
    return {.seed = static_cast<uint64_t>(seed),
            .size = kSizes[seed % std::size(kSizes)],
            .language = kLanguages[seed % std::size(kLanguages)],
            .account = static_cast<AccountKind>(seed % 4)};
}

/// Each seed is one sitting, with its own account, screen and language. One in three has a bad line.
class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    MonkeyTest() : GameTest(OptionsOf(GetParam())) {}

    void Rampage() {
        for (int act = 0; act < kActsInSpell; ++act) {
            monkey.Act();
            // Each would have brought up the fatal popup.
            ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << Report();
            const Ref<InGameUIMgr> hud = InGameUIMgr::Instance();
            // Time may run at another speed only while the fight screen is there with its joystick
            // hidden.
            ASSERT_TRUE(Time::Scale() == 1 || (hud && !hud->IsJoystickShown())) << "frozen" << Report();
        }
        driver.Capture();
    }

    /// Also once every late answer has come in.
    void CalmDown() {
        ASSERT_TRUE(monkey.FindWayHome()) << "no way on" << Report();
        if (hasBadLine) driver.Wait(16);
        // An answer that came in during the wait may have opened something new, so the way is
        // sought again.
        ASSERT_TRUE(monkey.FindWayHome()) << "no way on" << Report();
        ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << Report();
    }

    std::string Report() const {
        return fmt::format("\nafter:\n  {}\non the screen: {}", fmt::join(monkey.Diary(), "\n  "),
                           fmt::join(driver.Texts(), " | "));
    }

    // Dividing by 4 first gives seeds 4 to 7 the bad line, then 16 to 19, so each account kind
    // meets it. It must stay above the monkey, whose initializer reads it.
    const bool hasBadLine = GetParam() / 4 % 3 == 1;
    Monkey monkey{driver, static_cast<uint64_t>(GetParam()), hasBadLine};
};

TEST_P(MonkeyTest, NothingBreaksAndThereIsAlwaysAWayOn) {
    for (int spell = 0; spell < kSpells && !HasFailure(); ++spell) {
        if (spell % 2 == 1) monkey.DropIntoRun();
        // An ASSERT in a helper leaves only that helper, and this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(Rampage());
        ASSERT_NO_FATAL_FAILURE(CalmDown());
        SCOPED_TRACE(Report());
        if (!hasBadLine) ExpectInStep();
    }
    RecordProperty("buttons", fmt::format("{}", fmt::join(monkey.Tapped() | std::views::keys, " ")));
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(0, Rounds(8)));

}  // namespace
}  // namespace ql
