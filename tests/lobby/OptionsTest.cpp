/*
 * Checks the option page and the texts of the lobby. Settings are changed through their buttons
 * and must survive a restart, links must open the configured addresses, and a parameterised suite
 * walks through popups, tabs, skills and heroines in each supported language to look for text that
 * does not fit. All of it runs on the lobby fixture, with a well-stocked account for the language
 * suite.
 */
#include "data/tables/Table_Skill.h"
#include "framework/OptionManager.h"
#include "lobby/LobbyTest.h"
#include "lobby/heroines/SelectPlayerMgr.h"
#include "lobby/skills/SkillPopup.h"
#include "platform/audio/Audio.h"
#include "platform/core/Strings.h"
#include "server/eScene.h"

namespace ql {

using OptionsTest = LobbyTest;
using testing::HasSubstr;

TEST_F(OptionsTest, ChoicesTakeEffectAndOutliveARestart) {
    Enter();
    // Finds the speaker anew each time, because a restart builds another lobby.
    const auto musicPlays = [] { return Part("~06_Option").Get<Speaker>()->IsPlaying(); };
    EXPECT_TRUE(musicPlays());
    Press("Sprite_Option");
    // The language comes last, so the label checked below has to show the off state and the new
    // language at once.
    for (const char* button : {"Music/Switch", "Sounds/Switch", "Graphics/Switch", "Language/List", "日本語"})
        Press(button);
    EXPECT_FALSE(musicPlays());
    EXPECT_EQ(TextOf("~Music/Switch/Label"), "オフ");

    driver.Restart();
    Enter();
    EXPECT_FALSE(musicPlays());
    EXPECT_FALSE(OptionManager::Instance()->m_SFX);
    EXPECT_FALSE(OptionManager::IsHighGraphics());
    EXPECT_EQ(TextOf("~Language/List/Label"), "日本語");
    Press("Sprite_Option");
    // Switching the music on must start it at once, even though this session began with it off.
    Press("Music/Switch");
    EXPECT_TRUE(musicPlays());
}

TEST_F(OptionsTest, LinksOpenAndThoseWithoutAnAddressAreHidden) {
    Enter();
    Press("Sprite_Option");
    EXPECT_FALSE(driver.CanTap("Support") || driver.CanTap("Social"));

    // Fills in the two addresses that are empty by default. The scene is loaded again afterwards,
    // so that the page is built from the changed configuration.
    std::string config =
        ReplaceAll(Assets::Read("config.yaml"), R"(supportAddress: "")", "supportAddress: a@example.org");
    Assets::Provide("config.yaml", ReplaceAll(config, R"(socialPage: "")", "socialPage: https://example.org"));
    LoadScene(eScene::Outgame);
    driver.Wait(kSettle);
    for (const char* button : {"Sprite_Option", "Terms", "Licence", "Social", "Support"}) Press(button);
    ASSERT_THAT(
        driver.OpenedUrls(),
        testing::ElementsAre(HasSubstr("terms"), HasSubstr("licence"), "https://example.org",
                             testing::StartsWith("mailto:a@example.org?subject=Quiverlight%20support%20request&")));
    // The encoded tail stands for two line breaks and "ID : ", followed by the player's id, so
    // that a support mail names its account.
    EXPECT_THAT(driver.OpenedUrls().back(), testing::EndsWith("%0A%0AID%20%3A%20" + Held().id));
}

class WordsTest : public LobbyTest, public testing::WithParamInterface<const char*> {
protected:
    WordsTest() : LobbyTest({.language = GetParam(), .account = AccountKind::Rich}) {}

    // The place is added to the failure message, since one test visits many screens.
    void ExpectLegible(const std::string& where) { EXPECT_THAT(driver.TextFaults(), testing::IsEmpty()) << where; }
};

TEST_P(WordsTest, EveryScreensTextsFit) {
    Enter();
    for (const char* popup : {"Attendance", "News", "Ranks", "Coupon", "Reward", "Island"}) {
        Press(popup);
        ExpectLegible(popup);
        // Closes the popup again, so the next button can be reached and each check sees one popup
        // at a time.
        Back();
    }
    for (const char* tab : {"Sprite_Option", "Sprite_PS", "Sprite_ES"}) {
        Press(tab);
        ExpectLegible(tab);
    }
    for (const SkillData& skill : Table_Skill::Instance()->Get_AllSkillData()) {
        SkillPopup::Instance()->Set(skill);
        // The popup stays open and only its content changes; the frame lets the new text be laid
        // out before it is measured.
        driver.Frame();
        ExpectLegible(skill.Name);
        // A brace would be a placeholder left unfilled, and the key would be a description that
        // was not found in this language.
        EXPECT_FALSE(driver.Shows("{") || driver.Shows("SkillDetailDesc")) << skill.Name;
    }
    Back();
    SelectPlayerMgr& heroines = *Part("Pages/Frame/Heroines").Get<SelectPlayerMgr>();
    heroines.OpenSelectPlayerMgr();
    // The indices of the ten cards.
    for (int index = 0; index < 10; ++index) {
        heroines.SelectPlayer(index);
        driver.Frame();
        ExpectLegible("heroine " + std::to_string(index));
    }
}

// The list of languages is the single source, so a language added there is tested without a change
// here.
INSTANTIATE_TEST_SUITE_P(Languages, WordsTest, testing::ValuesIn(Localization::kLanguages));

}  // namespace ql
