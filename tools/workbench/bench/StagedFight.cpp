/*
 * Stages fights for measuring, and picks the stages worth it. A fight starts a run at the wanted
 * stage with the volley skills, then heals both sides before each step of the bot, so that neither
 * wears the other down. The survey ranks a chapter's stages by their monster entries, and those
 * with a boss also by the hostile shots seen while such a fight is played.
 */
#include "workbench/bench/StagedFight.h"

#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "actors/weapons/WeaponActor.h"
#include "data/records/MyValue.h"
#include "data/tables/Table_MonsterInfo.h"
#include "data/tables/Table_Skill.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "stage/MonsterInfo.h"
#include "stage/rooms/RoomScenes.h"
#include "workbench/Driver.h"
#include "workbench/Runs.h"

namespace ql {
namespace {

using enum eSkill;

constexpr std::array kVolleySkills{a001_Multishot,    a002_Twoshot,      a006_AttackSpeedUP_20Per,
                                   a016_Rebound,      a017_Rebound_Wall, a018_Slantshot,
                                   a019_SideShot,     a020_BackShot,     a021_Blaze,
                                   a022_Poison,       a023_Freeze,       a026_Homming,
                                   a030_PassThrough,  a031_Shield,       a066_IceCircel,
                                   a067_PoisonCircel, a068_FireCircel};
/// More than any blow takes, so that nobody falls between two healings.
constexpr int kAmpleHp = 1'000'000;
constexpr int kCoverFrames = 60;
constexpr int kSurveyFrames = 900;

/// Each as often as a run can offer it.
std::vector<eSkill> EveryVolleySkill() {
    // A skill whose row has an InGame of 3 goes in three times, one with 0 not at all.
    std::vector<eSkill> skills;
    for (const eSkill skill : kVolleySkills)
        skills.insert(skills.end(), Table_Skill::Instance()->Row(skill).InGame, skill);
    return skills;
}

// Goes by the template that the entry uses, so no run has to be started to find out. An id without
// a row in the table counts as no boss.
bool IsBoss(const Node::Entry& monster) {
    const int row = Templates::Load(monster.second.At("use").Text())->Get<MonsterActor>()->MonsterTableID;
    const MonsterData* data =
        FindRow(Table_MonsterInfo::Instance()->list_basemonsterdata, &MonsterData::MonsterTableID, row);
    return data && data->Type == eMonsterType::Boss;
}

int HostileShotsOverTime(Driver& driver, StageId where) {
    // Leaving this function destroys the fight, which lifts the bot's finger before the next one
    // starts a run on the same driver.
    StagedFight fight(driver, where);
    int shots = 0;
    for (int frame = 0; frame < kSurveyFrames; ++frame) {
        fight.Frame();
        // Takes 90 samples in 900 frames. A shot that flies for 30 frames is counted three times,
        // so the sum weighs shots by how long they last.
        if (frame % 10 == 0) shots += CountShots(true);
    }
    return shots;
}

}  // namespace

StagedFight::StagedFight(Driver& driver, StageId where) : bot_(driver) {
    StartRun(driver, {.chapter = where.chapter, .stage = where.stage, .skills = EveryVolleySkill()});
    // These frames are healed and fought like any other, so the fight is already under way when
    // the constructor returns.
    for (int frame = 0; frame < kCoverFrames; ++frame) Frame();
}

void StagedFight::Frame() {
    HealEveryone();
    if (!bot_.Step()) throw std::runtime_error("a staged fight came to an end");
}

std::vector<StageId> StagedFight::Busiest(Driver& driver) {
    std::vector<StageId> busiest;
    for (int chapter = 1; chapter <= MyValue::MaxChapter; ++chapter) {
        // Each is a score and a stage.
        std::pair<int, int> fullest, fiercest;
        for (int stage = 1; StageEntry(chapter, stage); ++stage) {
            const Node monsters = DescribeStage(chapter, stage)["children"]["MonsterInfo"]["children"];
            // Pairs compare by score first, then by stage, so the later stage wins a tie: with 12
            // monsters in stages 3 and 7, it is 7.
            fullest = std::max(fullest, {monsters.Entries().size(), stage});
            // Counting entries is cheap, but the line below plays a whole fight, so only stages
            // with a boss get that far.
            if (std::ranges::none_of(monsters.Entries(), IsBoss)) continue;
            fiercest = std::max(fiercest, {HostileShotsOverTime(driver, {chapter, stage}), stage});
        }
        if (fullest.second > 0) busiest.push_back({chapter, fullest.second});
        // Stages count from 1, so a 0 means that none was found. A stage that leads in both
        // respects is listed once.
        if (fiercest.second > 0 && fiercest.second != fullest.second) busiest.push_back({chapter, fiercest.second});
    }
    return busiest;
}

void HealEveryone() {
    PCActor& heroine = *RoomHeroine();
    heroine.Set_MaxHP(kAmpleHp);
    heroine.Set_HP(kAmpleHp);
    for (const auto& [id, monster] : MonsterInfo::Instance()->list_monster) {
        // Monsters that aren't fighting keep their health. The maximum goes up with the health, so
        // a healed monster's bar is full.
        if (monster->IsFighting()) monster->m_MonsterData.HP = monster->m_MonsterData.MaxHP = kAmpleHp;
    }
}

int CountShots(bool hostile) {
    // Looks at the scenes' roots alone. One without a WeaponActor counts for neither side.
    return std::ranges::count(Scenes::Roots(), true, [hostile](Ref<Object> root) {
        const Ref<WeaponActor> shot = root->Get<WeaponActor>();
        return shot && shot->IsHostile() == hostile;
    });
}

}  // namespace ql
