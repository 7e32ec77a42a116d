/*
 * Picks one random deed at a time, weighted by whether a fight is on, and carries it out through
 * the driver. The deeds draw from the same seeded dice and write a line in the diary before they
 * touch the game, so that a failure can be traced to the deed under way. Apart from these random
 * deeds there are two planned moves: one starts a run directly, the other works back towards the
 * lobby. Both share the dice, the diary and the driver with the random ones, so an added or
 * removed draw shifts all choices that follow it.
 */
#include "faults/Monkey.h"

#include <ranges>

#include "actors/heroine/PCActor.h"
#include "data/records/MyValue.h"
#include "data/tables/Table_ChapterInfo.h"
#include "data/tables/Table_Skill.h"
#include "framework/screens/BackKeyManager.h"
#include "lobby/Lobby.h"
#include "local/LocalServices.h"
#include "platform/core/Time.h"
#include "server/DebugOptions.h"
#include "server/Notices.h"
#include "stage/MonsterInfo.h"
#include "stage/hud/InGameUIMgr.h"
#include "workbench/Runs.h"
#include "workbench/bot/Bot.h"

namespace ql {
namespace {

constexpr size_t kDiaryLength = 30;
// A length listed more than once comes up more often: 0.5 fills three of the twelve places, so it
// is a quarter of all draws.
constexpr double kPauses[] = {0, 0, 0.02, 0.1, 0.2, 0.3, 0.5, 0.5, 0.5, 1, 1, 3};
constexpr double kAbsences[] = {0, 0.2, 5, 800, 90'000};
constexpr const char* kFunctions[] = {
    "StartGame",   "EndGame",       "Get_InGameData", "Reincarnation",      "Agree",          "SelectPC",
    "BuyPC",       "BuyGO",         "BuyEN",          "BuyItem_byGem",      "BuyItem_byKey1", "ViewADBox_Hero",
    "ItemLevelUp", "Del_Item",      "CombineItem",    "SkillLevelUp",       "PSkillLevelUp",  "Get_Attendance",
    "ReadNews",    "Update_PKItem", "LoadVideo",      "BuyCheck_InAppItem", "ReadLeaderboard"};
/// The buttons of a run's screens that lead on, the most telling first.
constexpr const char* kWaysOn[] = {"Retry", "OK", "Start", "IngameSkillCard", "GiveUp", "Ready", "Leave"};

/// The fight is on, and she is in it.
bool IsFighting() {
    // The heroine is looked up first, so neither her state nor the screen is asked for while the
    // room has none.
    return RoomHeroine() && !RoomHeroine()->IsDown() && InGameUIMgr::Instance()->IsJoystickShown();
}

}  // namespace

// Each habit goes into the list as often as its weight says, so one even draw gives weighted odds.
// In menus the weights add up to 229, which makes TapButton 120 in 229; in a fight they add up to
// 99, and Fight gets 30 of them. A weight of 0 rules a habit out.
void Monkey::Act() {
    const struct {
        void (Monkey::*act)();
        int inMenus, inFights;
    } habits[] = {{&Monkey::TapButton, 120, 10}, {&Monkey::TapTwice, 10, 2},     {&Monkey::TapAlong, 16, 0},
                  {&Monkey::TapAnywhere, 16, 4}, {&Monkey::Drag, 24, 12},        {&Monkey::Explore, 8, 0},
                  {&Monkey::Hold, 4, 6},         {&Monkey::PressBack, 16, 6},    {&Monkey::Type, 2, 0},
                  {&Monkey::LoseFocus, 4, 5},    {&Monkey::Restart, 1, 2},       {&Monkey::CutTheLine, 8, 2},
                  {&Monkey::Fight, 0, 30},       {&Monkey::CutFightShort, 0, 20}};
    std::vector<void (Monkey::*)()> urges;
    for (const auto& habit : habits)
        urges.insert(urges.end(), IsFighting() ? habit.inFights : habit.inMenus, habit.act);
    (this->*AnyOf(urges))();
    driver_.Wait(AnyOf(kPauses));
    // A deed such as the back key may have ended the game, and the next one needs a running game.
    if (App::IsQuitting()) Restart();
}

// Of two buttons it takes the one that it knows less, and so gets round them all.
void Monkey::TapButton() {
    const std::vector<ButtonOnScreen> buttons = driver_.Buttons();
    if (buttons.empty()) return driver_.Wait(0.5);
    const ButtonOnScreen& one = AnyOf(buttons);
    const ButtonOnScreen& other = AnyOf(buttons);
    // Looking with contains first keeps operator[] from adding untapped buttons, which Tapped()
    // would then list as well.
    const auto times = [this](const ButtonOnScreen& it) { return tapped_.contains(it.path) ? tapped_[it.path] : 0; };
    // With counts of 5 and 2 the second is tapped. A tie goes to the first draw, and both draws
    // may be the same button.
    const ButtonOnScreen& button = times(one) <= times(other) ? one : other;
    Tap(button);
}

// Neighbours in a list are often alike, which is what a combination needs.
void Monkey::TapAlong() {
    const std::vector<ButtonOnScreen> buttons = driver_.Buttons();
    // Near the end of the list there are fewer than three left: from index 8 of 10 buttons it taps
    // two. The list is read once, so later taps go where the buttons were before the first.
    for (const ButtonOnScreen& button : buttons | std::views::drop(dice_.Index(buttons.size())) | std::views::take(3)) {
        Tap(button);
    }
}

void Monkey::Tap(const ButtonOnScreen& button) {
    Note("tap " + button.path);
    ++tapped_[button.path];
    driver_.TapAt(button.point);
}

// Chance alone seldom gets to these screens. It doesn't look whether its taps have worked.
void Monkey::Explore() {
    static const std::vector<const char*> kTrails[] = {
        {"Sprite_Equip", "Combine"}, {"Sprite_Equip", "Heroines"}, {"Sprite_Stage", "NewYear"}};
    for (const char* button : AnyOf(kTrails)) {
        DebugOptions::Show_NewYearBtn();
        // A missing button doesn't end the trail; the next one is still tried.
        if (!driver_.CanTap(button)) continue;
        Note(fmt::format("seek out {}", button));
        driver_.Tap(button);
        driver_.Wait(0.8);
    }
    // On a screen of 540 by 960 this is the point (270, 768). The drag keeps that height and only
    // its x is drawn.
    const Vec2 strip = Vec2(driver_.Options().size) * Vec2(0.5f, 0.8f);
    if (driver_.CanTap("Heroines/Foot/Back")) driver_.Drag(strip, {AnyPoint().x, strip.y}, 0.2);
    // At most four rounds of up to three taps, ended early once Fuse can be tapped.
    for (int tries = 0; tries < 4 && driver_.CanTap("Grid/ItemCard/Item") && !driver_.CanTap("Fuse"); ++tries) {
        TapAlong();
        driver_.Wait(0.3);
    }
}

// Both taps fall into one frame.
void Monkey::TapTwice() {
    const std::vector<ButtonOnScreen> buttons = driver_.Buttons();
    if (buttons.empty()) return;
    const ButtonOnScreen& first = AnyOf(buttons);
    // Half the time it is the same button for certain, otherwise a fresh draw that may still hit
    // it. These presses bypass Tap, so they don't count in tapped_.
    for (const ButtonOnScreen& button : {first, dice_.Index(2) == 0 ? first : AnyOf(buttons)}) {
        Note("flick " + button.path);
        driver_.Press(button.point);
        driver_.Release();
    }
    driver_.Frame();
}

void Monkey::TapAnywhere() {
    Note("tap anywhere");
    driver_.TapAt(AnyPoint());
}

void Monkey::Drag() {
    Note("drag");
    const Vec2 from = AnyPoint(), to = AnyPoint();
    // Two of the three ends keep one coordinate of the start, which gives straight drags. From
    // (100, 200) to (300, 700) the choices are (300, 700), (100, 700) and (300, 200).
    driver_.Drag(from, AnyOf(std::array{to, Vec2(from.x, to.y), Vec2(to.x, from.y)}), dice_.Between(0.02f, 0.8f));
}

// The finger stays down through whatever comes next.
void Monkey::Hold() {
    Note("hold");
    driver_.Press(AnyPoint());
    driver_.Frame();
    driver_.MoveTo(AnyPoint());
    driver_.Frame();
    // The nested deed may be any habit, even another Hold, but the small weight of Hold soon ends
    // the nesting.
    Act();
    driver_.Release();
}

void Monkey::PressBack() {
    Note("back");
    driver_.Back();
}

void Monkey::Type() {
    // Besides a plain word these are texts that careless handling trips over: brackets, Korean,
    // bytes that occur in no valid UTF-8, a quote and a format placeholder.
    static constexpr const char* kWords[] = {"quiverlight", "[FF0000]", "한글", "\xff\xfe", "'; --", "{0}"};
    Note("type");
    driver_.Type(AnyOf(kWords));
}

void Monkey::LoseFocus() {
    Note("lose focus");
    driver_.SetBackground(true);
    driver_.Wait(AnyOf(kPauses));
    driver_.Skip(AnyOf(kAbsences));
    driver_.SetBackground(false);
}

void Monkey::Restart() {
    Note("restart");
    driver_.Restart(AnyOf(kAbsences));
    driver_.Wait(dice_.Between(0.f, 3.f));
}

void Monkey::CutTheLine() {
    using enum Fault::Kind;
    // Delay stands twice and so gets two draws in five. MonkeyTest waits 16 seconds for late
    // answers, so a longer delay below needs a longer wait there.
    static constexpr Fault::Kind kKinds[] = {Refuse, LoseRequest, LoseReply, Delay, Delay};
    if (!cutsTheLine_) return;
    Note("cut the line");
    for (const char* function : kFunctions) {
        // One function in three is hit, about eight of the 23 each time.
        if (dice_.Index(3) > 0) continue;
        LocalServices::Current().courier.Arrange(function,
                                                 {.kind = AnyOf(kKinds), .seconds = dice_.Between(1.f, 16.f)});
    }
}

void Monkey::Fight() {
    Note("fight");
    Bot bot(driver_);
    bot.Play(dice_.Between(0.5f, 8.f));
    bot.Rest();
}

// It may have pressed pause a moment before, since the fight runs on while that screen opens.
void Monkey::CutFightShort() {
    if (dice_.Index(4) == 0) PressBack();
    // Of eight outcomes, 0 fells only the heroine, 1 strikes both sides, and the other six strike
    // only the monsters.
    const int outcome = dice_.Index(8);
    Note(outcome == 0 ? "fall" : outcome == 1 ? "fall and slay" : "slay");
    if (outcome <= 1) StrikeHeroine();
    if (outcome >= 1) StrikeMonsters();
}

void Monkey::DropIntoRun() {
    RunStart start{.chapter = dice_.Between(1, MyValue::MaxChapter)};
    const int lastStage = Table_ChapterInfo::Instance()->Chapter(start.chapter).MaxStage;
    // The stages that end in a choice or a result get more than their share.
    const int stage = dice_.Between(0, lastStage);
    // Dividing and multiplying by 5 rounds down, so a draw of 13 offers 13 twice, 10 and the last
    // stage.
    start.stage = AnyOf(std::array{stage, stage, stage / 5 * 5, lastStage});
    const std::vector<SkillData*> skills = Table_Skill::Instance()->Get_RealAllSkillData();
    for (int count = dice_.Index(14); count > 0; --count) {
        const SkillData& skill = *AnyOf(skills);
        // A skill is added only while the run holds fewer of it than InGame allows. Further draws
        // of it are lost, so a run can start with fewer skills than were drawn.
        if (std::ranges::count(start.skills, skill.SkillID) < skill.InGame) start.skills.push_back(skill.SkillID);
    }
    Note(fmt::format("run {} {}", start.chapter, start.stage));
    LocalServices::Current().courier.Arrange("StartGame", {.kind = Fault::Kind::Delay});
    StartRun(driver_, start);
}

bool Monkey::FindWayHome() {
    constexpr int kPatience = 120;
    // Settled once for the whole way, so that all moves follow one plan.
    const bool byDefeat = dice_.Index(2) == 0;
    for (int moves = 0; moves < kPatience; ++moves) {
        if (App::IsQuitting()) Restart();
        driver_.Wait(0.5);
        // The check comes before the move, so that no back key is pressed once the lobby is at
        // rest.
        if (driver_.CanTap("Sprite_Stage") && BackKeyManager::Instance()->Depth() == 0 && !IsBusy()) return true;
        HeadHome(byDefeat);
    }
    return false;
}

void Monkey::HeadHome(bool byDefeat) {
    if (Lobby::Instance()) return PressBack();
    for (const char* button : kWaysOn) {
        if (!driver_.CanTap(button)) continue;
        Note(fmt::format("calmly tap {}", button));
        return driver_.Tap(button);
    }
    // Nothing can hurt her in a cleared room.
    if (byDefeat && IsFighting() && RoomHeadcount() > 0) return StrikeHeroine();
    // With neither lobby nor fight screen there is nothing to press, and the caller's next wait
    // passes the time.
    if (InGameUIMgr::Instance()) PressBack();
}

Vec2 Monkey::AnyPoint() {
    // Braces evaluate from left to right, so x is always drawn before y and a seed gives the same
    // point.
    return Vec2{dice_.Unit(), dice_.Unit()} * Vec2(driver_.Options().size);
}

void Monkey::Note(std::string deed) {
    diary_.push_back(fmt::format("{:.2f} {}", Time::Real(), deed));
    if (diary_.size() > kDiaryLength) diary_.pop_front();
}

}  // namespace ql
