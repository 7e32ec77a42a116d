/*
 * Turns lines of text into actions on a Driver. Drive takes the first word of a line, looks it up
 * in a table of handlers and passes on the rest as one string, which a handler parses for itself
 * if it needs to. Handlers report bad input by throwing, and the one catch in Drive logs that and
 * stops reading. Commands share nothing but the driver and the running game, so each one starts
 * from whatever the last one left on the screen.
 */
#include "workbench/Drive.h"

#include <map>
#include <sstream>

#include "local/LocalServices.h"
#include "platform/core/Strings.h"
#include "platform/scene/Templates.h"
#include "workbench/Driver.h"
#include "workbench/Runs.h"
#include "workbench/bot/Bot.h"

namespace ql {
namespace {

/// The rest of a command's line.
using Arguments = const std::string&;

void Drag(Driver& driver, Arguments arguments) {
    Vec2 from, to;
    double seconds = 0;
    // Extraction fails at the first word that isn't a number, so a missing value ends up here as
    // well; words after the fifth are ignored.
    if (!(std::istringstream(arguments) >> from.x >> from.y >> to.x >> to.y >> seconds)) {
        throw std::invalid_argument("expected X0 Y0 X1 Y1 SECONDS");
    }
    driver.Drag(from, to, seconds);
}

void Run(Driver& driver, Arguments arguments) {
    std::istringstream words(arguments);
    RunStart start;
    if (!(words >> start.chapter >> start.stage)) throw std::invalid_argument("expected CHAPTER STAGE [SKILL...]");
    for (std::string word; words >> word;) {
        const std::optional<eSkill> skill = ParseEnum<eSkill>(word);
        if (!skill) throw std::invalid_argument("there is no skill " + word);
        start.skills.push_back(*skill);
    }
    StartRun(driver, start);
}

void Fight(Driver& driver, Arguments seconds) {
    Bot bot(driver);
    bot.Play(Parse<double>(seconds));
    bot.Rest();
}

void PrintTexts(Driver& driver, Arguments) {
    // A line break inside a label is printed as a backslash and an n, so that each label keeps to
    // one line of output.
    for (const std::string& text : driver.Texts()) fmt::print("{}\n", ReplaceAll(text, "\n", "\\n"));
    for (const std::string& fault : driver.TextFaults()) fmt::print("! {}\n", fault);
}

void PrintButtons(Driver& driver, Arguments) {
    for (const auto& [path, caption, point, usable] : driver.Buttons()) {
        fmt::print("{} \"{}\" at {:.0f} {:.0f}{}\n", path, caption, point.x, point.y, usable ? "" : " (unusable)");
    }
}

const std::map<std::string, void (*)(Driver&, Arguments)> kCommands{
    {"wait", [](Driver& driver, Arguments seconds) { driver.Wait(Parse<double>(seconds)); }},
    {"tap", [](Driver& driver, Arguments name) { driver.Tap(name); }},
    {"texts", PrintTexts},
    {"buttons", PrintButtons},
    {"open", [](Driver&, Arguments path) { Templates::Clone(path)->SetActive(true); }},
    {"drag", Drag},
    {"run", Run},
    {"slay", [](Driver& driver, Arguments) { SlayMonsters(driver); }},
    {"fall", [](Driver& driver, Arguments) { FellHeroine(driver); }},
    {"portal", [](Driver& driver, Arguments) { EnterPortal(driver); }},
    {"fight", Fight},
    {"back", [](Driver& driver, Arguments) { driver.Back(); }},
    {"type", [](Driver& driver, Arguments text) { driver.Type(text); }},
    {"debug", [](Driver&, Arguments option) { LocalServices::Current().debugPanel.Run(option); }},
    {"signin", [](Driver& driver, Arguments) { driver.SignIn(); }},
    {"restart", [](Driver& driver, Arguments) { driver.Restart(); }},
    {"shot", [](Driver& driver, Arguments file) { driver.Capture().SavePng(file); }},
};

}  // namespace

void Drive(Driver& driver, std::istream& script) {
    for (std::string text; std::getline(script, text);) {
        const std::string_view line = Trim(text);
        if (line.empty() || line.starts_with('#')) continue;
        // Without a space, find gives npos and substr takes the whole line, so "back" runs with
        // empty arguments. From "tap  Start" the name is "tap", and the second Trim leaves
        // "Start".
        const std::string name(line.substr(0, line.find(' ')));
        try {
            if (!kCommands.contains(name)) throw std::invalid_argument("unknown command");
            kCommands.at(name)(driver, std::string(Trim(line.substr(name.size()))));
            // Flushed after each command, so that a program reading through a pipe sees the output
            // before the next command runs.
            std::fflush(stdout);
        } catch (...) {
            return Log::CurrentException(line);
        }
    }
}

}  // namespace ql
