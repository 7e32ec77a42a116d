#include <map>
#include <set>

#include "monsters/FightTest.h"
#include "platform/animation/Animation.h"

namespace ql {
namespace {

using enum eAction;
using testing::AnyOf;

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
    /// For one that needs a room of its own: that stage of the game.
    std::optional<RunStart> home;
};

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
};

/// The templates directly in "Monster/"; its folders hold parts, and other names for the same monsters.
std::vector<std::string> EveryMonster() {
    std::vector<std::string> names = Assets::List("templates/Monster");
    std::erase_if(names, [](const std::string& name) { return name.find('/') != name.npos; });
    return names;
}

class EveryMonsterTest : public FightTest, public testing::WithParamInterface<std::string> {
protected:
    static constexpr double kPatience = 240;
    static constexpr double kLongestStay = 15;

    void SetUp() override {
        if (kHabits.contains(GetParam())) habits = kHabits.at(GetParam());
        habits.home ? MeetIn(*habits.home) : Meet(GetParam());
    }

    /// Leaves it alone until it has shown all that it can do.
    void Watch() {
        for (const auto& [id, state] : States()) {
            if (id != Damage && id != Die && !habits.unused.contains(id)) unseen.insert(EnumName(id));
        }
        for (double time = 0; time < kPatience && !(time > kLongestStay && HasShownAll());
             time += Driver::kFrameSeconds) {
            WatchFrame();
            ASSERT_TRUE(stay.seconds < kLongestStay || stay.state == habits.lasting) << EnumName(stay.state);
        }
    }

    void WatchFrame() {
        const int launched = NewShots().size();
        if (monster->State() != stay.state) {
            shots.try_emplace(stay.state, stay.shots);
            stay = {monster->State()};
        }
        stay.shots += launched;
        stay.seconds += Driver::kFrameSeconds;
        unseen.erase(EnumName(stay.state));
        worstWound = std::max(worstWound, TakeWounds());
    }

    /// An ordinary monster's touch deals half its attack.
    bool HasHurt() const {
        const int touch = monster->m_MonsterData.Attack1 / 2;
        return habits.harm == Harm::Nothing || worstWound > (habits.harm == Harm::Attack ? touch : 0);
    }
    bool HasShownAll() const {
        const auto isCounted = [this](const auto& expected) { return shots.contains(expected.first); };
        return unseen.empty() && HasHurt() && std::ranges::all_of(habits.shots, isCounted);
    }
    const std::map<eAction, std::unique_ptr<ActionState>>& States() const { return monster->GetAction()->m_dicState; }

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
    int worstWound = 0;
};

TEST_P(EveryMonsterTest, ShowsAllItsStatesHurtsAndDies) {
    for (const auto& [id, state] : States()) {
        EXPECT_TRUE(state->m_strAnimClip.empty() || monster->m_ani->Has(state->m_strAnimClip)) << state->m_strAnimClip;
    }
    EXPECT_NE(Localize(monster->m_MonsterData.Name), monster->m_MonsterData.Name);

    ASSERT_NO_FATAL_FAILURE(Watch());
    EXPECT_THAT(unseen, testing::IsEmpty());
    EXPECT_TRUE(HasHurt()) << "the worst wound was " << worstWound;
    for (const auto& [state, count] : habits.shots) EXPECT_THAT(shots[state], count) << EnumName(state);

    monster->GetAction()->ChangeToState(Damage, QVAction::kFade, Idle);
    EXPECT_TRUE(driver.WaitUntil([&] { return monster->State() != Damage; }, 2));

    SlayMonsters(driver);
    EXPECT_EQ(RoomHeadcount(), 0);
    driver.Wait(3);
}

INSTANTIATE_TEST_SUITE_P(, EveryMonsterTest, testing::ValuesIn(EveryMonster()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace ql
