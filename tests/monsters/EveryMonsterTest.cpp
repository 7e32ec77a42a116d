/*
 * Runs one test for each monster template and leaves the monster alone with a passive heroine
 * until it has shown what is expected of it. SetUp looks up its habits and chooses between its own
 * stage and a bare room. Watch then advances frame by frame, while WatchFrame records states seen,
 * shots per stay and the worst wound. The test compares these records with the habits, and at last
 * forces the Damage state and kills the monster.
 */
#include <map>
#include <set>

#include "monsters/FightTest.h"
#include "platform/animation/Animation.h"

namespace ql {
namespace {

using enum eAction;
using testing::AnyOf;

// Decides how HasHurt judges the worst wound: Attack asks for more than a touch could deal, Touch
// for any loss at all, and Nothing skips the check.
enum class Harm { Attack, Touch, Nothing };

/// Where a monster differs from one that goes through all its states, shoots nothing and hurts by an attack.
struct Habits {
    /// Weapon objects launched in one stay in a state.
    std::map<eAction, testing::Matcher<int>> shots;
    /// States that nothing leads to while it is left alone, besides `Damage` and `Die`.
    std::set<eAction> unused;
    /// A state that it may keep for good.
    eAction lasting = None;
    Harm harm = Harm::Attack;
    /// It only ever strikes while she is within reach, so she has to leave it for the rest.
    bool crowds = false;
    /// For one that needs a room of its own: that stage of the game.
    std::optional<RunStart> home;
};

// Keyed by template name. A template without an entry gets the default Habits, and a key that
// matches no template is never looked up, so the two have to be renamed together. A plain number
// asks for exactly that many shots; a matcher such as AnyOf(6, 9, 12) allows several.
const std::map<std::string, Habits> kHabits{
    {"Lich", {.shots = {{Attck, 1}}}},
    {"Stom", {.unused = {Walk}}},
    {"Archer", {.shots = {{Attck, 1}}}},
    {"Griffin", {.shots = {{Attck, 2}}}},
    {"Skeleton", {.unused = {Idle}, .lasting = Run, .harm = Harm::Touch}},
    {"SkeletonArcher", {.shots = {{Attck, 1}}, .unused = {Idle2}}},
    {"SkeletonMage", {.shots = {{Attck, 4}}}},
    {"JumpSpider", {.shots = {{Attck, 4}}, .unused = {Walk}}},
    {"SkeletonFireMage", {.shots = {{Attck, 1}}, .unused = {Idle2}}},
    {"Box", {.lasting = Idle, .harm = Harm::Nothing}},
    {"StopSiegeEngine", {.shots = {{Attck, 1}}}},
    {"SiegeEngineOneShot", {.shots = {{Attck, 1}}}},
    {"SiegeEngineMultiShot", {.shots = {{Attck, 4}}}},
    {"Mage_Healer", {.harm = Harm::Nothing}},
    {"StopSiegeEngineMultiShot", {.shots = {{Attck, 4}}}},
    {"ZombieSnapper", {.shots = {{Attck, 2}}}},
    {"ZombieSnapperDivision", {.unused = {Idle}, .lasting = Run, .harm = Harm::Touch}},
    {"ZombieSnapperHalf", {.unused = {Idle}, .lasting = Run, .harm = Harm::Touch}},
    {"ZombieFattyDisgorge", {.shots = {{Attck, 1}}}},
    {"OneEyedBat", {.shots = {{Attck, 1}}}},
    {"ZombieMurderer", {.shots = {{Attck, 1}}}},
    {"JumpSpider2", {.shots = {{Attck, 6}}, .unused = {Walk}}},
    {"SkeletonMageBook", {.shots = {{Attck, 1}}}},
    {"SkeletonMageBookFireBall", {.shots = {{Attck, 1}}}},
    {"Knight", {.shots = {{Attck, 3}}}},
    {"SkeletonProArcher", {.shots = {{Attck, 1}}, .unused = {Idle2}}},
    {"SkeletonProArcher2", {.shots = {{Attck, 1}}, .unused = {Idle2}}},
    {"SkeletonProArcher3", {.shots = {{Attck, 9}}, .unused = {Idle2}}},
    {"TreasureChestRanger", {.shots = {{Attck, AnyOf(6, 9, 12)}}}},
    {"SkeletonGrunt2", {.shots = {{Attck, 8}}}},
    {"SkeletonGrunt3", {.shots = {{Attck, 1}}}},
    {"ElfRanger", {.shots = {{Attck, 2}}}},
    {"SkeletonSwordsJumpMan", {.shots = {{Attck, 5}}}},
    {"SkeletonSwordsMan", {.shots = {{Attck, 1}}}},
    {"Druid", {.unused = {Walk}}},

    {"Spider_Boss", {.shots = {{JumpAttack, 6}}, .unused = {Walk}, .home = RunStart{1, 10}}},
    {"Skeleton_Boss", {.shots = {{Attck, 1}}, .home = RunStart{1, 20}}},
    {"SiegeEngineBoss", {.shots = {{Attck, 15}, {Attck2, 31}}, .home = RunStart{1, 30}}},
    {"BossSkeletonWarrior", {.shots = {{Attck2, 21}}, .crowds = true, .home = RunStart{1, 40}}},
    {"BossSkeletonMage", {.shots = {{Attck, 25}, {Attck2, 4}}, .home = RunStart{1, 50}}},
    {"CoffinBoss", {.home = RunStart{2, 10}}},
    {"ZombieFattyBoss", {.shots = {{Attck2, 8}}, .home = RunStart{2, 20}}},
    {"ZombieMurdererBoss", {.shots = {{Attck, 6}, {Attck2, 3}}, .home = RunStart{2, 30}}},
    {"SkeletonMageBookBoss", {.shots = {{Attck, 16}, {Attck2, 36}}, .home = RunStart{2, 40}}},
    {"ZombieKing", {.shots = {{Attck, 2}, {Attck2, 6}}, .home = RunStart{2, 50}}},
    {"Chapter3SpiderBoss", {.shots = {{JumpAttack, 6}}, .home = RunStart{3, 1}}},
    {"Chapter3SiegeBoss", {.shots = {{Attck, 20}, {Attck2, 31}}, .home = RunStart{3, 2}}},
    {"Chapter3SkeletonBoss", {.crowds = true, .home = RunStart{3, 3}}},
    {"Chapter3SkeletonMageBoss", {.shots = {{Attck, 25}, {Attck2, 4}}, .home = RunStart{3, 4}}},
    {"Chapter3SkeletonKingBoss", {.shots = {{Attck, 1}}, .home = RunStart{3, 5}}},
    {"Chapter3ZombieMurdereBoss", {.shots = {{Attck, 6}, {Attck2, 6}}, .home = RunStart{3, 6}}},
    {"Chapter3SkeletonMageBookBoss", {.shots = {{Attck4, 16}}, .home = RunStart{3, 7}}},
    {"Chapter3DragonBoss", {.home = RunStart{3, 8}}},
    {"Chapter3ZombieKingBoss", {.shots = {{Attck, 2}, {Attck2, 6}}, .home = RunStart{3, 9}}},
    {"Chapter3DragonBoss2", {.shots = {{Attck2, 1}}, .unused = {FlyStart2, FlyUp2}, .home = RunStart{3, 10}}},
    {"ScarecrowBoss", {.shots = {{Attck, 5}}, .home = RunStart{4, 10}}},
    {"SkeletonProArcherBoss", {.shots = {{Attck, 2}, {Attck2, 40}}, .home = RunStart{4, 20}}},
    {"SkeletonGruntBoss",
     {.shots = {{Attck, 1}, {Attck4, 208}}, .unused = {Attck2, Attck3, Run}, .home = RunStart{4, 30}}},
    {"OrcSlingerBoss", {.home = RunStart{4, 40}}},
    {"RockGolemBoss", {.home = RunStart{4, 50}}},
    {"SkeletonSwordsManBoss",
     {.shots = {{AttackAfterJump, 48}}, .unused = {Attck2, Run, Walk}, .home = RunStart{5, 10}}},
    {"DryadBoss", {.home = RunStart{5, 20}}},
    {"OwlBoss", {.shots = {{Attck, 26}}, .lasting = FlyAttack, .home = RunStart{5, 30}}},
    {"IronGolemBoss", {.shots = {{Attck2, 9}}, .unused = {Attck3, Run}, .home = RunStart{5, 40}}},
    {"SkeletonKing", {.shots = {{Attck2, 15}}, .unused = {Run}, .home = RunStart{5, 50}}},
};

/// The templates directly in "Monster/"; its folders hold parts, and other names for the same monsters.
std::vector<std::string> EveryMonster() {
    std::vector<std::string> names = Assets::List("templates/Monster");
    // The listing reaches into the folders, and a slash in the name marks what lies in one.
    std::erase_if(names, [](const std::string& name) { return name.find('/') != name.npos; });
    return names;
}

class EveryMonsterTest : public FightTest, public testing::WithParamInterface<std::string> {
protected:
    /// Long enough for the rarest pick of a slow boss; most are done within a minute.
    static constexpr double kPatience = 1200;
    // Serves twice: no stay may last this long unless its state is the `lasting` one, and every
    // watch goes on for at least about this long.
    static constexpr double kLongestStay = 15;

    void SetUp() override {
        if (kHabits.contains(GetParam())) habits = kHabits.at(GetParam());
        habits.home ? MeetIn(*habits.home) : Meet(GetParam());
    }

    /// Leaves it alone until it has shown all that it can do.
    void Watch() {
        for (const auto& [id, state] : States()) {
            // Names instead of values, so that a failure prints which states were missed. `Damage`
            // and `Die` are left out because the test brings those about itself.
            if (id != Damage && id != Die && !habits.unused.contains(id)) unseen.insert(EnumName(id));
        }
        // Ends early only when everything has been shown and 15 seconds have passed, so that a
        // monster that is quickly done but then gets stuck has time to be noticed.
        for (double time = 0; time < kPatience && !(time > kLongestStay && HasShownAll());
             time += Driver::kFrameSeconds) {
            WatchFrame();
            // A fatal failure only returns from this function, which is why the test wraps the
            // call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(stay.seconds < kLongestStay || stay.state == habits.lasting) << EnumName(stay.state);
        }
    }

    void WatchFrame() {
        // This runs the frame, so the state read below is the one after it.
        const int launched = NewShots().size();
        if (monster->State() != stay.state) {
            // Written on leaving a state, so the count belongs to a finished stay. try_emplace
            // keeps the first count and ignores later stays in the same state.
            shots.try_emplace(stay.state, stay.shots);
            stay = {monster->State()};
            if (habits.crowds && stay.state == Idle) CrossTheRoom();
        }
        // Added after the possible reset, so a shot launched in the frame of a change counts for
        // the new state.
        stay.shots += launched;
        stay.seconds += Driver::kFrameSeconds;
        unseen.erase(EnumName(stay.state));
        worstWound = std::max(worstWound, TakeWounds());
    }

    void CrossTheRoom() {
        // Puts her on the other side of the middle: for a monster at z = 3 she goes to -4, for one
        // at -2 or 0 to 4.
        Heroine().Owner().SetPosition({0, Heroine().GetPosition().y, monster->GetPosition().z > 0 ? -4 : 4});
    }

    /// An ordinary monster's touch deals half its attack.
    bool HasHurt() const {
        // Rounded down: with an Attack1 of 25 a touch is 12, so an attack has to take at least 13
        // at once.
        const int touch = monster->m_MonsterData.Attack1 / 2;
        return habits.harm == Harm::Nothing || worstWound > (habits.harm == Harm::Attack ? touch : 0);
    }
    bool HasShownAll() const {
        // An entry in `shots` exists only once the stay is over, so the watch goes on until each
        // listed state has been left and its count is complete.
        const auto isCounted = [this](const auto& expected) { return shots.contains(expected.first); };
        return unseen.empty() && HasHurt() && std::ranges::all_of(habits.shots, isCounted);
    }
    const std::map<eAction, std::unique_ptr<ActionState>>& States() const { return monster->GetAction()->m_dicState; }

    // One unbroken visit to a state. Only the state's value is compared between frames, so
    // entering the same state again directly continues the stay.
    struct Stay {
        eAction state = None;
        int shots = 0;
        double seconds = 0;
    };

    Habits habits;
    Stay stay;
    std::set<std::string> unseen;
    /// Of the first whole stay in each state.
    std::map<eAction, int> shots;
    // The largest loss within a single frame, not a total, because the wounds are read and reset
    // in every frame. Many small touches therefore never pass for an attack.
    int worstWound = 0;
};

TEST_P(EveryMonsterTest, ShowsAllItsStatesHurtsAndDies) {
    for (const auto& [id, state] : States()) {
        // A state may do without a clip, but a clip that it names has to exist in the monster's
        // animation.
        EXPECT_TRUE(state->m_strAnimClip.empty() || monster->m_ani->Has(state->m_strAnimClip)) << state->m_strAnimClip;
    }
    EXPECT_NE(Localize(monster->m_MonsterData.Name), monster->m_MonsterData.Name);

    ASSERT_NO_FATAL_FAILURE(Watch());
    EXPECT_THAT(unseen, testing::IsEmpty());
    EXPECT_TRUE(HasHurt()) << "the worst wound was " << worstWound;
    // Only states listed in the habits are compared. One that was never finished reads as 0 here
    // and fails its matcher.
    for (const auto& [state, count] : habits.shots) EXPECT_THAT(shots[state], count) << EnumName(state);

    // Nothing hits the monster during the watch, so this state is entered by hand, and the monster
    // has to find its way out within two seconds.
    monster->GetAction()->ChangeToState(Damage, QVAction::kFade, Idle);
    EXPECT_TRUE(driver.WaitUntil([&] { return monster->State() != Damage; }, 2));

    SlayMonsters(driver);
    EXPECT_EQ(RoomHeadcount(), 0);
    driver.Wait(3);
}

// The template's name serves as the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, EveryMonsterTest, testing::ValuesIn(EveryMonster()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace ql
