#pragma once

#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "actors/weapons/WeaponActor.h"
#include "data/tables/Table_Skill.h"
#include "framework/KXMath.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "stage/MonsterInfo.h"
#include "stage/rooms/RoomLayout.h"
#include "support/GameTest.h"

namespace ql {

/// A behaviour that only stands, flinches and dies, until a test gives it further states.
class Dummy : public MonsterAction {
public:
    using QVAction::Add;

    void Monsterinit(Animation* animation, MonsterActor* pActor) override;
};

/// A real run in a room of the test's own, nine cells by seventeen. The heroine stands at the origin and faces +z, with
/// no gear, round numbers and no critical hits, and holds her fire until she is told otherwise.
class ArenaTest : public GameTest {
public:
    static constexpr int kMaxHp = 10'000;
    static constexpr int kAttack = 1000;
    static constexpr int kFoeHp = 1'000'000;
    static constexpr int kFoeAttack = 100;
    static constexpr float kCell = RoomLayout::kCellSize;
    static constexpr float kSideWall = 4.5f * kCell;
    static constexpr float kEndWall = 8.5f * kCell;

    /// A symbol of the rooms' legend, so many cells from the heroine.
    struct Cell {
        char symbol;
        int x, z;
    };
    struct Arena {
        int chapter = 1;
        int stage = 1;
        std::vector<Cell> cells;
    };
    struct Foe {
        float x = 0, z = 5;
        eMonsterType type = eMonsterType::Melee;
        int hp = kFoeHp;
    };
    struct SkillValues {
        float v1 = 0, v2 = 0, v4 = 0;
        int enchant = 0;
        int picks = 1;
    };

    static Vec3 At(float x, float z) { return {x, kStandingHeight, z}; }
    static MonsterInfo& Room() { return *MonsterInfo::Instance(); }
    static PCActor& Heroine() { return *Room().pPCActor; }
    static Dummy& Mind(const MonsterActor& dummy) { return dynamic_cast<Dummy&>(*dummy.m_cAction); }
    static int Wounds(const MonsterActor& monster) { return monster.m_MonsterData.MaxHP - monster.m_MonsterData.HP; }
    static int Wounds() { return Heroine().Get_MaxHP() - Heroine().Get_HP(); }
    /// The weapon objects that are out.
    static std::vector<Ref<WeaponActor>> Shots(std::optional<eWeapon> kind = {});

protected:
    static void Provide(const Arena& arena);
    void Enter(const Arena& arena);
    void Enter() { Enter({}); }

    /// A monster as its template and table row make it: one of chapter `chapter`, with 1000 HP.
    static MonsterActor& Hatch(Vec3 place, int chapter = 1, bool boss = false);
    /// A registered and started dummy.
    MonsterActor& Spawn(const Foe& foe);
    MonsterActor& Spawn() { return Spawn({}); }

    /// Picks a skill as the table has it, or with values of the test's own.
    static void Take(eSkill skill) { User().Add_Skill(Table_Skill::Instance()->Row(skill)); }
    static void Take(eSkill skill, const SkillValues& values);
    /// Rings go on the left hand first.
    static EquipData& Wear(eEquipType type, eGrade grade = eGrade::a01_Normal);
    static void Undress();
    static void OpenFire() { Heroine().m_bTatget = true; }
    static void Place(float x, float z) { Heroine().Owner().SetPosition(At(x, z)); }

    /// Holds the stick towards `direction`, where y is up the room.
    void Push(Vec2 direction);
    void Walk(Vec2 direction, double seconds);
    /// Waits out her protection, deals the hit, and tells what it took.
    int Strike(const Hit& hit);
    /// The fixed steps until that holds.
    int StepsUntil(const std::function<bool()>& done, double seconds = 10);
};

}  // namespace ql
