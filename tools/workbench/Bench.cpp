/*
 * Measures loading, drawing and simulation, and prints the figures as one JSON object. `Bench`
 * walks through `kMeasures` and calls the chosen methods of one `Benchmark`. Each of them gets a
 * new game from `Launch`, times frames or steps and files its results with `Put`; `Finish` closes
 * the last game and prints them. Traces go to the error stream, so that the standard output holds
 * nothing but the result.
 */
#include "workbench/Bench.h"

#include <fmt/format.h>

#include <cstdlib>

#include "actors/heroine/PCActor.h"
#include "actors/states/SummonsAction.h"
#include "actors/weapons/Shot.h"
#include "data/UserInfoManager.h"
#include "data/records/MyValue.h"
#include "local/LocalServices.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SoundCard.h"
#include "platform/core/Assets.h"
#include "platform/core/Global.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/render/gl/Geometry.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "stage/MapInfo.h"
#include "stage/MonsterInfo.h"
#include "workbench/Autoplay.h"
#include "workbench/Runs.h"
#include "workbench/bench/Process.h"
#include "workbench/bench/Samples.h"
#include "workbench/bench/StagedFight.h"
#include "workbench/gallery/Looks.h"

namespace ql {
namespace {

constexpr int kFightFrames = 600;
constexpr int kStillFrames = 150;
constexpr int kRuns = 10;

Samples TimeFrames(Driver& driver, int count) {
    Samples frames;
    for (int i = 0; i < count; ++i) frames.Add(MillisecondsOf([&] { driver.Frame(); }));
    return frames;
}

/// Sounds are made and mixed as in the game, and then dropped.
void OpenSilentSound() {
    // Must be set before the sound card is opened, since SDL picks its audio driver then. The last
    // argument replaces a value that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Mixer::Current().SetOutput(SoundCard::Open());
}

std::string StageName(StageId where) {
    return fmt::format("{}-{}", where.chapter, where.stage);
}

// Counts the object itself too: one with two childless children gives 3.
int CountTree(const Object& object) {
    int count = 1;
    for (const auto& child : object.OwnedChildren()) count += CountTree(*child);
    return count;
}

int LiveObjects() {
    int count = 0;
    // The scene's own root is taken off again, so a scene holding nothing counts 0.
    for (const auto& scene : Global<World>().LoadedScenes()) count += CountTree(*scene) - 1;
    return count;
}

/// Plays whole runs. Only the frames that load a room are drawn, and one in every few seconds to fill the caches.
class RunWatch {
public:
    explicit RunWatch(Driver& driver) : driver_(driver) {}

    void Play(int chapter) {
        constexpr int kFramesBetweenPictures = 300;
        // One hour at 60 steps a second, 216,000 in all. A bot that needs longer ends the
        // benchmark with an exception.
        constexpr int kLongestRun = 60 * 60 * 60;
        StartRun(driver_, {.chapter = chapter});
        // Counted at the same point of each run, so numbers that climb from run to run point to
        // objects left over.
        objectsAtStart.push_back(LiveObjects());
        Bot bot(driver_);
        double milliseconds = 0;
        const double began = Time::Real();
        bool goesOn = true;
        for (int frame = 0; goesOn; ++frame) {
            if (frame == kLongestRun) throw std::runtime_error(fmt::format("the bot is stuck in chapter {}", chapter));
            milliseconds += MillisecondsOf([&] { goesOn = bot.Step(); });
            // No map means that one room is gone and the next is not there yet, so the following
            // frames are the ones that load it.
            if (!MapInfo::Instance()) LoadRoom();
            // At 60 steps a second this draws a picture every 5 seconds, beginning with the first
            // step. The objects are counted on the same occasions.
            if (frame % kFramesBetweenPictures != 0) continue;
            driver_.Capture();
            mostObjects = std::max(mostObjects, LiveObjects());
        }
        bot.Rest();
        // Seconds played per second of computing: 60 s played in 1,500 ms give 40.
        speeds.Add((Time::Real() - began) * 1000 / milliseconds);
        // Runs the game on after the last step of play, outside the speed figure.
        driver_.Wait(kResultSeconds);
    }

    Samples speeds;
    Samples roomLoads;
    std::string slowestRoom;
    std::vector<double> objectsAtStart;
    int mostObjects = 0;

private:
    static constexpr double kResultSeconds = 8;

    /// The room is built in the first frame, and its monsters start in the next.
    void LoadRoom() {
        driver_.SetDrawing(true);
        const double milliseconds = TimeFrames(driver_, 3).Most();
        roomLoads.Add(milliseconds);
        // True when the load just added is the slowest so far, so the name stays in step with the
        // greatest figure.
        if (milliseconds == roomLoads.Most())
            slowestRoom = StageName({SelectedChapter(), UserInfoManager::Instance()->CurStage});
        driver_.SetDrawing(false);
    }

    Driver& driver_;
};

/// Takes the measures, each in a game of its own, and gathers their figures.
class Benchmark {
public:
    Benchmark(const DriverOptions& driver, const BenchOptions& options) : driverOptions_(driver), options_(options) {}

    void Start();
    void Floor();
    void FirstUse();
    void Opening();
    void Pages();
    void Fights();
    void Steps();
    void Runs();

    // The last game has to be stopped first, so that its errors are in the sum. That sum is also
    // what `Bench` returns.
    int Finish() {
        Stop();
        Put("rss_mb", Process::PeakResidentMegabytes());
        fmt::print("{{{}, \"errors\": {}}}\n", fmt::join(figures_, ", "), errors_);
        return errors_;
    }

private:
    /// Only a measure that draws whole stretches of play can leave the edges to the window.
    Driver& Launch(std::optional<AccountKind> account, bool drawn, bool keepsPace = false) {
        // The old game is gone before the new one is made, so two never exist side by side. A
        // reference from an earlier call is dead from here on.
        Stop();
        DriverOptions options = driverOptions_;
        // Without an account the driver is set up but the game is not launched, which `Floor` uses
        // to draw a screen of its own.
        options.launch = account.has_value();
        options.account = account;
        options.drawEveryFrame = drawn;
        options.keepsPace = keepsPace;
        driver_.emplace(options);
        OpenSilentSound();
        return *driver_;
    }

    void Stop() {
        // The errors belong to the driver and have to be read before it is destroyed.
        if (driver_) errors_ += driver_->Errors().size();
        driver_.reset();
    }

    void Put(std::string_view key, double value) {
        // Rounded to one decimal and printed without trailing zeros: 16.04 becomes 16 and 16.27
        // becomes 16.3.
        figures_.push_back(fmt::format("\"{}\": {:g}", key, Tenths(value)));
    }
    void Put(std::string_view key, const std::string& name) {
        figures_.push_back(fmt::format("\"{}\": \"{}\"", key, name));
    }
    void Put(std::string_view key, std::vector<double> values) {
        // Works on its own copy, so the caller's values stay unrounded.
        std::ranges::transform(values, values.begin(), Tenths);
        figures_.push_back(fmt::format("\"{}\": [{:g}]", key, fmt::join(values, ", ")));
    }
    static double Tenths(double value) { return std::round(value * 10) / 10; }

    void Trace(const std::string& subject, const Samples& frames) const {
        if (!options_.trace) return;
        fmt::print(stderr, "{}: median {:.1f}, 99th {:.1f}, most {:.1f} ms\n", subject, frames.Median(),
                   frames.Percentile(99), frames.Most());
    }

    DriverOptions driverOptions_;
    BenchOptions options_;
    std::optional<Driver> driver_;
    std::vector<std::string> figures_;
    int errors_ = 0;
};

void Benchmark::Start() {
    Launch(AccountKind::Fresh, true).Frame();
    // The age of the whole process, which is the starting time only if nothing was measured
    // before. That is why this measure leads the table.
    Put("start_ms", Process::AgeInMilliseconds());
}

// The cost of a frame that draws a single white picture across the screen, as a base to hold the
// other frame times against.
void Benchmark::Floor() {
    Driver& driver = Launch(std::nullopt, true);
    Templates::Build(Node::Parse("{use: UI/Kit/Root, children: {Fill: {sprite: white, stretch: 0}}}"));
    Put("floor_ms", TimeFrames(driver, kStillFrames).Median());
}

void Benchmark::FirstUse() {
    Driver& driver = Launch(AccountKind::Lobby, false);
    StartRun(driver, {.skills = {eSkill::a001_Multishot}});
    driver.SetDrawing(true);
    // An ordinary frame of the running game. It is taken off the times of the looks below, so that
    // only the extra cost remains: 20 ms with a quiet frame of 5 count as 15.
    const double quietFrame = TimeFrames(driver, kStillFrames).Median();

    std::pair<double, std::string> worst;
    const auto note = [&](const std::string& name, double milliseconds) {
        if (options_.trace && milliseconds > 4) fmt::print(stderr, "first use of {}: {:.1f} ms\n", name, milliseconds);
        // Pairs compare by their first member, so this keeps the longest time together with its
        // name.
        worst = std::max(worst, {milliseconds, name});
    };
    for (const std::string& path : Assets::List("templates")) {
        // Only effects and weapons are tried, and those under a Kit folder are left out.
        if (!(path.starts_with("Effect/") || path.starts_with("Weapon/")) || path.find("/Kit/") != path.npos) continue;
        const Ref<Object> stand = Object::Create("Stand");
        const double shown = MillisecondsOf([&] {
            // Drawing is off while the look is being built and on again for the frame that
            // follows, so the time covers the building and the first picture.
            driver.SetDrawing(false);
            BuildLooks(driver, Node::Map({{"use", Node::Scalar(path)}}), *stand)->SetActive(true);
            driver.SetDrawing(true);
            driver.Frame();
        });
        // A look may cost more in a later frame than in its first, so the three that follow are
        // timed as well and the longest counts.
        note(path, std::max(shown, TimeFrames(driver, 3).Most()) - quietFrame);
        // Removed at once, or it would add to the frames of the next look.
        stand->DestroyNow();
    }
    for (const std::string& sound : Mixer::Current().Library().Names()) {
        // Times the call that starts the sound, with no quiet frame to take off. Looks and sounds
        // compete for the same worst figure.
        note(sound, MillisecondsOf([&] { Audio::Play({sound}); }));
    }
    Put("first_use_ms", worst.first);
    Put("first_use", worst.second);
}

void Benchmark::Opening() {
    constexpr double kSeconds = 40;
    constexpr double kHitchMilliseconds = 25;
    Driver& driver = Launch(AccountKind::Lobby, true, true);
    SignInWith(driver, Gear::best, 1);
    StartRun(driver, {});
    driver.Wait(0.1);
    Bot bot(driver);
    Samples frames;
    for (const double end = Time::Real() + kSeconds; Time::Real() < end;) {
        // A tap takes the bot several frames.
        const int64_t first = Time::FrameCount();
        const double step = MillisecondsOf([&] { bot.Step(); });
        // One step may run several frames, so a median frame is taken off for each beyond the
        // first. A step of 52 ms over three frames, with a median of 16, counts as 52 - 32 = 20.
        const double milliseconds = step - frames.Median() * (Time::FrameCount() - first - 1);
        frames.Add(milliseconds);
        // The limit only decides what is traced. The frame is already among the samples.
        if (!options_.trace || milliseconds < kHitchMilliseconds) continue;
        fmt::print(stderr, "{:.1f} ms at {:.2f} s, in stage {}: {}\n", milliseconds, Time::Real(),
                   UserInfoManager::Instance()->CurStage, fmt::join(driver.Texts(), "|"));
    }
    Put("opening_p99_ms", frames.Percentile(99));
    Put("opening_worst_ms", frames.Most());
}

void Benchmark::Pages() {
    // The hoarder's account is used because its bag is full, which gives the equipment page the
    // longest list to show.
    Driver& driver = Launch(AccountKind::Hoarder, true, true);
    LocalServices::Current().backEnd.EditAccount([](Account& account) { account.attendanceOpen = false; });
    driver.SignIn();
    Samples medians, tails;
    for (const std::string page : {"Shop", "Equip", "Stage", "PS", "ES", "Option"}) {
        driver.Tap("Sprite_" + page);
        // Timing starts right after the tap, so the change of page is included. Of 300 frames the
        // 99th percentile passes over about the three slowest, while the median shows the page at
        // rest.
        const Samples frames = TimeFrames(driver, 2 * kStillFrames);
        Trace(page, frames);
        medians.Add(frames.Median());
        tails.Add(frames.Percentile(99));
    }
    // Each figure is the worst over the pages, and the two may come from different ones.
    Put("lobby_ms", medians.Most());
    Put("lobby_p99_ms", tails.Most());
}

void Benchmark::Fights() {
    Driver& driver = Launch(AccountKind::Lobby, false, true);
    driver.SignIn();
    std::vector<StageId> fights;
    // A name such as "3-20" becomes chapter 3, stage 20. One without a dash makes `at(1)` throw.
    for (const std::string& name : options_.fights)
        fights.push_back({Parse<int>(Split(name, '-').at(0)), Parse<int>(Split(name, '-').at(1))});
    // Only when no fights are named are the busiest ones looked up.
    if (fights.empty()) fights = StagedFight::Busiest(driver);

    std::pair<double, std::string> worst;
    Samples tails, triangles;
    for (const StageId where : fights) {
        driver.SetDrawing(true);
        StagedFight fight(driver, where);
        Samples frames, drawn;
        for (int i = 0; i < kFightFrames; ++i) {
            // The counter keeps running up, so the triangles of a frame are the difference between
            // after and before.
            const uint64_t before = gl::Geometry::TrianglesDrawn();
            frames.Add(MillisecondsOf([&] { fight.Frame(); }));
            drawn.Add(gl::Geometry::TrianglesDrawn() - before);
        }
        driver.SetDrawing(false);
        const std::string name = StageName(where);
        Trace(fmt::format("{}, {} monsters, {} + {} shots, {} triangles", name, RoomHeadcount(), CountShots(true),
                          CountShots(false), drawn.Most()),
              frames);
        // The fight that gets named is the one with the highest median. The 99th percentile and
        // the triangles reported beside it may belong to other fights.
        worst = std::max(worst, {frames.Median(), name});
        tails.Add(frames.Percentile(99));
        triangles.Add(drawn.Most());
    }
    Put("frame_ms", worst.first);
    Put("frame_p99_ms", tails.Most());
    Put("triangles", triangles.Most());
    Put("fight", worst.second);
}

/// The mean cost of a fixed step, in microseconds, while the heroine keeps that many arrows flying among skeletons.
double StepCost(Driver& driver, int monsters, int shots) {
    constexpr int kFrames = 600;
    StartRun(driver, {.skills = {eSkill::a025_ExtraLife}});
    // The fixed seed gives the same sequence of places and directions in each call.
    Random random(1);
    const auto anywhere = [&random] {
        return Vec3{random.Between(-4.f, 4.f), kStandingHeight, random.Between(-4.f, 4.f)};
    };
    for (int i = 0; i < monsters; ++i) Summon("Skeleton", anywhere());

    double milliseconds = 0;
    const int64_t firstStep = Time::StepCount();
    for (int frame = 0; frame < kFrames; ++frame) {
        // Tops the arrows up to the wanted number, replacing those that have hit or gone. This
        // happens before the clock starts, so firing them is not part of the cost.
        for (int flying = CountShots(false); flying < shots; ++flying) {
            Fire(eWeapon::Arrow, {.vPos = anywhere() + kUp / 2.f,
                                  .vDirection = TurnAbout(kUp, random.Between(0.f, 360.f)) * kForward,
                                  .qvAction = RoomHeroine()->m_cAction,
                                  .fSpeed = 10});
        }
        // Without healing, the arrows would thin out the skeletons and the steps would grow
        // cheaper over the 600 frames.
        HealEveryone();
        milliseconds += MillisecondsOf([&] { driver.Frame(); });
    }
    // Divided by the fixed steps and not by the frames, as the two need not match: 900 ms over 600
    // steps are 1,500 microseconds.
    return milliseconds * 1000 / (Time::StepCount() - firstStep);
}

void Benchmark::Steps() {
    Driver& driver = Launch(AccountKind::Lobby, false);
    std::vector<double> costs;
    // Monsters double from one entry to the next, with four arrows each, so 5 come with 20 and 40
    // with 160. The list shows how the cost grows with the crowd.
    for (const int monsters : {5, 10, 20, 40}) costs.push_back(StepCost(driver, monsters, 4 * monsters));
    Put("step_us", costs);
}

void Benchmark::Runs() {
    // All the runs share this one game, so that memory and objects which pile up over time can be
    // seen.
    Driver& driver = Launch(AccountKind::Lobby, false);
    SignInWith(driver, Gear::best, 1);
    RunWatch watch(driver);
    std::vector<double> megabytes;
    for (int run = 0; run < kRuns; ++run) {
        // Goes through the chapters in turn and starts again at the first: with five chapters, the
        // sixth run plays chapter 1.
        watch.Play(1 + run % MyValue::MaxChapter);
        Trace(fmt::format("run {}, to stage {}, rooms so far ({})", run + 1, UserInfoManager::Instance()->CurStage,
                          watch.slowestRoom),
              watch.roomLoads);
        GoToLobby(driver);
        driver.Wait(2);
        driver.Capture();
        // Read back in the lobby after each run, so that the values are comparable and a steady
        // rise stands out.
        megabytes.push_back(Process::ResidentMegabytes());
    }
    // The slowest run is the one reported. For room loads it is the longest over all the runs.
    Put("sim_speed", watch.speeds.Least());
    Put("room_load_ms", watch.roomLoads.Most());
    Put("room", watch.slowestRoom);
    Put("room_load_median_ms", watch.roomLoads.Median());
    Put("rss_mb_by_run", megabytes);
    Put("objects_by_run", watch.objectsAtStart);
    Put("objects_most", watch.mostObjects);
}

/// The start and the first uses come before anything else has filled the caches.
constexpr std::pair<const char*, void (Benchmark::*)()> kMeasures[] = {
    {"start", &Benchmark::Start},   {"first_use", &Benchmark::FirstUse}, {"opening", &Benchmark::Opening},
    {"floor", &Benchmark::Floor},   {"lobby", &Benchmark::Pages},        {"runs", &Benchmark::Runs},
    {"fights", &Benchmark::Fights}, {"steps", &Benchmark::Steps}};

}  // namespace

std::vector<std::string> BenchMeasures() {
    std::vector<std::string> names;
    for (const auto& [name, measure] : kMeasures) names.push_back(name);
    return names;
}

int Bench(const DriverOptions& driver, const BenchOptions& options) {
    Benchmark benchmark(driver, options);
    for (const auto& [name, measure] : kMeasures) {
        // An empty list means all measures. The order is that of the table, whatever order the
        // names were given in, and a name that is not in the table is passed over silently.
        if (options.only.empty() || std::ranges::count(options.only, name)) (benchmark.*measure)();
    }
    return benchmark.Finish();
}

}  // namespace ql
