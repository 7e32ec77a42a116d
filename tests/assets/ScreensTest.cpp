/*
 * Walks through the game's screens and checks what they show and what is heard on the way.
 * WalkAllTours starts a new driver for each tour and calls back at the screens it names; one test
 * looks at the labels there, another at the sounds since the screen before. The language test goes
 * without tours: it presses through the lobby in Korean, switches to English and presses through
 * it again.
 */
#include <set>

#include "framework/screens/BackKeyManager.h"
#include "platform/audio/Mixer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/text/Markup.h"
#include "platform/ui/widgets/Label.h"
#include "support/GameTest.h"
#include "workbench/Tours.h"

namespace ql {
namespace {

using testing::IsEmpty;

/// Labels shrink to fit; below this they are hard to read.
constexpr float kSmallestFont = 17;

// Takes the options by value because each tour puts in its own account. The new driver is prepared
// before the tour begins, and a tour that throws is noted without holding up the rest.
void WalkAllTours(DriverOptions options, const std::function<void(Driver&)>& prepare,
                  const std::function<void(Driver&, const std::string& screen)>& visit) {
    for (const Tour& tour : Tour::All()) {
        options.account = tour.account;
        Driver driver(options);
        prepare(driver);
        EXPECT_NO_THROW(tour.Walk(driver, [&](const std::string& screen) { visit(driver, screen); })) << tour.name;
        EXPECT_THAT(driver.Errors(), IsEmpty()) << tour.name;
    }
}

void ExpectLegible(Driver& driver, const std::string& screen) {
    EXPECT_THAT(driver.TextFaults(), IsEmpty()) << screen;
    for (const Ref<Label> label : Screen::Current().Labels()) {
        // A brace left in the text is a place into which no value was put.
        const bool isFilled = label->Text().find('{') == std::string::npos;
        EXPECT_TRUE(isFilled && label->FittedFontSize() >= kSmallestFont)
            << screen << ": " << label->Text() << " at " << label->FittedFontSize();
    }
}

using ScreensTest = testing::TestWithParam<std::tuple<const char*, int>>;

TEST_P(ScreensTest, EveryLabelFitsItsBox) {
    const auto [language, height] = GetParam();
    // The taller screen is also the one with a notch, so the two heights try both layouts.
    const float notch = height > 960 ? 48 : 0;
    WalkAllTours(
        {.size = {540, height}, .notch = notch, .language = language}, [](Driver&) {}, ExpectLegible);
}

// The test names join language and height, as GoogleTest needs them to be unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(, ScreensTest,
                         testing::Combine(testing::ValuesIn(Localization::kLanguages), testing::Values(960, 1200)),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

// Plays nothing and writes the names down instead. The mixer owns the Ear, so the set belongs to
// the test and must outlive it. Tunes get a prefix that keeps them apart from effects of the same
// name.
struct Ear : Mixer::Output {
    explicit Ear(std::set<std::string>& names) : heard(names) {}
    void PlayEffect(const SoundLibrary::Effect& effect, float) override { heard.insert(effect.name); }
    void StopEffects() override {}
    void PlayTune(const std::string& name, float) override { heard.insert("tune " + name); }

    std::set<std::string>& heard;
};

TEST(SoundsTest, EachMomentIsHeardOnTheWayToItsScreen) {
    std::map<std::string, std::vector<std::string>> expected{
        {"first choice", {"Click"}},
        {"attendance", {"tune Lobby"}},
        {"reward", {"GetItem"}},
        {"news", {"PopupClose", "PopupOpen"}},
        {"options", {"PageTurn"}},
        {"passive page, spent", {"Select"}},
        {"enchanted", {"Enchant"}},
        {"hero box", {"ChestRumble", "ChestOpen"}},
        {"gold bought", {"GetCoin"}},
        {"upgraded", {"Special Click 04"}},
        {"ring slots", {"Equip"}},
        {"combined", {"Fusion", "LevelUp"}},
        {"fight", {"tune Chapter1", "ShotBow", "Hit", "HitCritical"}},
        {"level up", {"MonsterDeath", "GetCoin", "Sound_Portal", "LevelUp"}},
        {"revive", {"Footstep", "Teleport", "HeroineHurt", "HeroineDeath", "CountDown"}},
        {"unanswered", {"Defeat"}},
        {"roulette", {"BossDeath"}},
        {"new skills", {"Victory", "tune "}},
    };
    std::set<std::string> heard;
    WalkAllTours(
        {}, [&](Driver&) { Mixer::Current().SetOutput(std::make_unique<Ear>(heard)); },
        [&](Driver&, const std::string& screen) {
            // Extracting removes the moment, so a screen is checked the first time it comes up,
            // and what is left in the end was never reached. Further sounds are allowed.
            if (const auto moment = expected.extract(screen)) {
                EXPECT_THAT(heard, testing::IsSupersetOf(moment.mapped())) << screen;
            }
            // Cleared at unlisted screens too, so a sound counts for the first screen after it.
            heard.clear();
        });
    EXPECT_THAT(expected, IsEmpty());
}

class LanguageTest : public GameTest {
protected:
    LanguageTest() : GameTest({.language = "Korean", .account = AccountKind::Rich}) {}

    /// What the lobby's pages and popups say in Korean.
    std::set<std::string> KoreanTexts() {
        // The last way leaves the options open, and the test relies on that when it presses
        // Language/List right afterwards.
        const std::vector<std::vector<const char*>> ways{{"Sprite_Shop"},
                                                         {"Sprite_Equip", "Item"},
                                                         {"Bag/Combine"},
                                                         {"Hall/Heroines"},
                                                         {"Sprite_PS"},
                                                         {"Sprite_ES", "EnchantCard"},
                                                         {"Sprite_Stage", "Island"},
                                                         {"DayPack"},
                                                         {"Attendance"},
                                                         {"News"},
                                                         {"Ranks"},
                                                         {"Coupon"},
                                                         {"TopBar/Energy"},
                                                         {"Sprite_Option"}};
        std::set<std::string> texts;
        for (const auto& buttons : ways) {
            // Closes what the way before has opened, as each list of buttons starts from the bare
            // lobby.
            while (BackKeyManager::Instance()->Depth() > 0) {
                driver.Back();
                driver.Wait(kSettle);
            }
            for (const char* button : buttons) {
                Press(button);
                driver.Wait(kSettle);
                // Gathered after each press, so the pages passed on the way count too; the set
                // keeps equal texts once.
                std::ranges::copy_if(driver.Texts(), std::inserter(texts, texts.end()), HasHangul);
            }
        }
        return texts;
    }

    static bool HasHangul(const std::string& text) {
        // One composed syllable, U+AC00 to U+D7A3, is enough.
        return std::ranges::any_of(ReadPlain(text),
                                   [](auto at) { return at.character >= U'가' && at.character <= U'힣'; });
    }
};

TEST_F(LanguageTest, SwitchingItLeavesNothingOfTheLastOne) {
    driver.SignIn();
    // Shows that the walk does find Korean texts, without which the empty result at the end would
    // prove nothing.
    EXPECT_GT(KoreanTexts().size(), 50);
    Press("Language/List");
    Press("English");
    // Looks at what is already on the screen, which has to change in place, before the second walk
    // opens the pages anew.
    EXPECT_TRUE(std::ranges::none_of(driver.Texts(), HasHangul));
    EXPECT_THAT(KoreanTexts(), IsEmpty());
}

}  // namespace
}  // namespace ql
