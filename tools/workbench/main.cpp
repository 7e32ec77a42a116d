/*
 * Turns a command line into one run of the workbench. Options are bound to fields, and CLI11 calls
 * the chosen command's callback during parsing, once those fields are filled. The callback does
 * the work and leaves its error count in a shared field, from which Run makes the exit status.
 * Exceptions that are not parse errors pass through Run to main, which prints them and fails.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "data/records/MyValue.h"
#include "platform/core/Strings.h"
#include "workbench/Autoplay.h"
#include "workbench/Bench.h"
#include "workbench/Drive.h"
#include "workbench/Driver.h"
#include "workbench/Runs.h"
#include "workbench/gallery/Gallery.h"

namespace ql {
namespace {

/// The command line, and what each command does with it.
class Workbench {
public:
    // Options and callbacks keep references to this object's fields, so it must stay in place
    // until parsing is over.
    Workbench() {
        // Exactly one command is required. Fallthrough lets shared options follow the command, as
        // in "drive --seed 5"; subcommands inherit it when they are created, so it must be set
        // before the Add calls.
        command_.require_subcommand(1)->fallthrough();
        command_.add_option("--profile", options_.profile, "The player's files (default: a fresh temporary folder)");
        command_.add_option("--seed", options_.seed, "Seed of every random draw");
        command_.add_option("--language", options_.language, "Korean, English, Japanese or ChineseTraditional");
        command_.add_option("--notch", options_.notch, "Pixels that a notch takes from the top of the screen");
        command_.add_option("--record", options_.recording, "Write the sound of drive or autoplay to this WAV file");
        command_.add_option_function<std::string>(
            "--size", [this](const std::string& size) { SetSize(size); }, "The screen, as WxH");
        command_.add_option_function<std::string>(
            "--account", [this](const std::string& kind) { SetAccount(kind); },
            "Fresh, Lobby, Rich or Hoarder; a script then begins past the title");
        AddDrive();
        AddAutoplay();
        AddGallery();
        AddBench();
    }

    int Run(int argc, char** argv) {
        // On a parse error, or for --help, the macro prints the message and returns from Run with
        // CLI11's own exit code.
        CLI11_PARSE(command_, argc, argv);
        // Reduced to 0 or 1, because a raw count could be cut to its low byte: 256 errors would
        // then look like success.
        return errors_ > 0;
    }

private:
    // "1280x720" gives 1280 by 720. One side or three are refused as a usage error, and a side
    // below 1 is raised to 1, so "0x720" becomes 1 by 720.
    void SetSize(const std::string& size) {
        const std::vector<std::string> sides = Split(size, 'x');
        if (sides.size() != 2) throw CLI::ValidationError("--size", "expected WxH");
        options_.size = glm::max(glm::ivec2(Parse<int>(sides[0]), Parse<int>(sides[1])), 1);
    }

    void SetAccount(const std::string& kind) {
        // An unknown name leaves the optional empty, and the next line turns that into a usage
        // error.
        options_.account = ParseEnum<AccountKind>(kind);
        if (!options_.account) throw CLI::ValidationError("--account", "expected Fresh, Lobby, Rich or Hoarder");
    }

    void AddDrive() {
        command_.add_subcommand("drive", "Play the script on standard input")->callback([this] {
            Driver driver(options_);
            // Without --account the optional is empty, no sign-in happens and the script starts at
            // the title.
            if (options_.account) driver.SignIn();
            Drive(driver, std::cin);
            // Counted after the script has ended, so errors from signing in are included.
            errors_ = driver.Errors().size();
        });
    }

    void AddAutoplay() {
        CLI::App* autoplay = command_.add_subcommand("autoplay", "Let the bot play one run, and print how it went");
        autoplay->add_option("--chapter", start_.chapter)->check(CLI::Range(1, MyValue::MaxChapter));
        autoplay->add_option("--stage", start_.stage, "Where it starts");
        // The check admits just the names that the callback converts; its call to value() would
        // throw on a name that has no match.
        autoplay->add_option("--gear", gear_)->check(CLI::IsMember({"starter", "fair", "best"}));
        autoplay->add_flag("--drawn", options_.drawEveryFrame, "Draw every frame");
        autoplay->add_flag("--trace", trace_, "Print a line for each stage");
        autoplay->add_option("--shot", folder_, "Save a picture of the end");
        autoplay->callback([this] {
            // Replaces whatever --account gave, and must come before the driver is built from
            // these options.
            options_.account = AccountKind::Lobby;
            Driver driver(options_);
            SignInWith(driver, ParseEnum<Gear>(gear_).value(), start_.chapter);
            StartRun(driver, start_);
            const RunReport report = Autoplay(driver, trace_);
            // Taken after the bot has finished and while the driver still lives, so it shows how
            // the run ended.
            if (!folder_.empty()) driver.Capture().SavePng(folder_);
            fmt::print("{}\n", report.Json());
            errors_ = report.errors;
        });
    }

    void AddGallery() {
        CLI::App* gallery = command_.add_subcommand("gallery", "Write contact sheets of the art");
        gallery->add_option("folder", folder_, "Where they go")->required();
        gallery->add_option("--sheet", sheets_, "Only these kinds of sheet");
        gallery->add_option("--only", filters_, "Only subjects whose names contain one of these");
        gallery->callback([this] { errors_ = Gallery(folder_, options_, filters_).Draw(sheets_); });
    }

    void AddBench() {
        CLI::App* bench = command_.add_subcommand("bench", "Measure the game's speed and memory");
        bench->add_option("--only", bench_.only, "Only these measures")->check(CLI::IsMember(BenchMeasures()));
        bench->add_option("--fight", bench_.fights, "Stages to draw, such as 2-10, in place of the busiest");
        bench->add_flag("--trace", bench_.trace, "Tell of each fight, page and run");
        bench->callback([this] { errors_ = Bench(options_, bench_); });
    }

    CLI::App command_{"Runs Quiverlight on a virtual clock. Fails when anything is logged as an error."};
    DriverOptions options_;
    // The gallery's output folder, or the picture file that autoplay's --shot names. They can
    // share a field because only one command runs.
    std::filesystem::path folder_;
    std::vector<std::string> sheets_;
    std::vector<std::string> filters_;
    RunStart start_;
    BenchOptions bench_;
    std::string gear_ = "starter";
    bool trace_ = false;
    // Set by the callback of the command that ran, and read by Run once parsing returns.
    int errors_ = 0;
};

}  // namespace
}  // namespace ql

int main(int argc, char** argv) {
    try {
        return ql::Workbench().Run(argc, argv);
    } catch (const std::exception& error) {
        // Goes to standard error, apart from the JSON report that autoplay prints on standard
        // output.
        fmt::print(stderr, "workbench: {}\n", error.what());
        return 1;
    }
}
