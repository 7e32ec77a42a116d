/*
 * Builds small arenas with fixed numbers for tests to fight in, and measures what comes of it.
 * Enter writes a chapter with the wanted room, starts a run in it and sets the heroine's values;
 * it comes first, as the others work on its run. Spawn adds a foe that doesn't attack, and Take
 * and Wear hand out skills and gear. Push and Walk steer her by the stick, while Strike and
 * StepsUntil return damage and time as numbers.
 */
#include "actors/ArenaTest.h"

#include "actors/states/DamageAction.h"
#include "actors/states/DieAction.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_MonsterInfo.h"
#include "platform/core/Assets.h"
#include "workbench/Runs.h"

namespace ql {
namespace {

constexpr int kDummyRow = 999'999;

// Ends where the value of m_bBoss belongs: Hatch appends true or false, then the children.
// MonsterTableID has to equal kDummyRow, or the monster wouldn't match the row Hatch adds.
constexpr char kDummyTemplate[] = R"(
layer: MonsterCollider
turn: 180
model: monsters/Skeleton
Animation:
  defaultClip: Idle
  clips: {Idle: {length: 1, loop: true}, Attack: {length: 1}, Damage: {length: 0.52}, Die: {length: 1}}
CapsuleCollider: {center: [0, 0.6, 0], radius: 0.4, height: 1.6}
MonsterActor:
  m_eMonster: Lich
  MonsterTableID: 999999
  m_render: .
  m_trArrowCrateBone: Muzzle
  m_AniCurve: {0: 0, 0.5: 1, 1: 0}
  m_bBoss: )";

}  // namespace

void Dummy::Monsterinit(Animation* animation, MonsterActor* pActor) {
    MonsterAction::Monsterinit(animation, pActor);
    Add<LocalAction>(eAction::Idle, "Idle");
    Add<DamageAction>(eAction::Damage, "Damage", {.bMove = true});
    Add<DieAction>(eAction::Die, "Die");
}

std::vector<Ref<WeaponActor>> ArenaTest::Shots(std::optional<eWeapon> kind) {
    std::vector<Ref<WeaponActor>> shots = Scenes::FindAll<WeaponActor>();
    std::erase_if(shots, [kind](Ref<WeaponActor> shot) { return kind && shot->m_eWeapon != kind; });
    return shots;
}

void ArenaTest::Provide(const Arena& arena) {
    // Cells count from the heroine's start in the middle, and a larger z means a higher row: x 2,
    // z 3 lands in row 5, column 6. Beyond 4 in x or 8 in z, either way, at() throws.
    std::vector<std::string> rows(17, ".........");
    rows[8][4] = RoomLayout::kStart;
    for (const auto& [symbol, x, z] : arena.cells) rows.at(8 - z).at(4 + x) = symbol;
    std::string chapter = "scene: {use: Map/Kit/Room}\ntrapDamage: 70\nlayouts:\n  Arena:\n    grid: |\n";
    for (const std::string& row : rows) chapter += "      " + row + "\n";
    // The next stage exists too, so that leaving a cleared arena has somewhere to lead.
    chapter += fmt::format("stages:\n  {}: {{layout: Arena}}\n  {}: {{layout: Arena}}\n", arena.stage, arena.stage + 1);
    Assets::Provide(fmt::format("rooms/chapter{}.yaml", arena.chapter), chapter);
}

void ArenaTest::Enter(const Arena& arena) {
    Provide(arena);
    StartRun(driver, {.chapter = arena.chapter, .stage = arena.stage, .skills = {eSkill::a025_ExtraLife}});
    Undress();
    PCActor& heroine = Heroine();
    heroine.m_bTatget = false;
    heroine.Set_MaxHP(kMaxHp);
    heroine.Set_SkillUpMaxHP(kMaxHp);
    heroine.Set_HP(kMaxHp);
    heroine.Set_Attack(kAttack);
    heroine.Set_SkillUpMaxAttack(kAttack);
    // With no chance of a critical, damage can be compared exactly.
    heroine.Set_CriticalProbability(0);
    heroine.Set_CriticalValue(1.5f);
    // For the cover to lift.
    driver.Wait(1.1);
}

MonsterActor& ArenaTest::Hatch(Vec3 place, int chapter, bool boss) {
    std::vector<MonsterData>& rows = Table_MonsterInfo::Instance()->list_basemonsterdata;
    // The row is replaced, so a lookup can't find an earlier dummy's values.
    std::erase_if(rows, [](const MonsterData& row) { return row.MonsterTableID == kDummyRow; });
    rows.push_back({.MonsterTableID = kDummyRow,
                    .HP = 1000,
                    .Attack1 = kFoeAttack,
                    .Attack2 = 2 * kFoeAttack,
                    .Attack3 = 3 * kFoeAttack,
                    .AttackSpeed = 10,
                    .MoveSpeed = 2,
                    .CollsionSize = 0.6f,
                    .MaxHP = 1000,
                    .Chapter = chapter,
                    .Summons = "None",
                    .listColorPow = std::vector(6, 1.f)});
    const std::string yaml = kDummyTemplate + fmt::format("{}\nchildren: {{Muzzle: {{at: [0, 0.5, 0.5]}}}}\n", boss);
    if (!boss) Assets::Provide("templates/Monster/Dummy.yaml", yaml);
    return *Build(yaml, {.position = place})->Get<MonsterActor>();
}

MonsterActor& ArenaTest::Spawn(const Foe& foe) {
    MonsterActor& monster = Hatch(At(foe.x, foe.z), SelectedChapter(), foe.type == eMonsterType::Boss);
    monster.m_MonsterData.Type = foe.type;
    monster.m_MonsterData.HP = monster.m_MonsterData.MaxHP = foe.hp;
    Room().AddMonster(monster.Owner());
    // The monster gets its own action first; put in any sooner, the Dummy would be overwritten.
    driver.WaitUntil([&] { return monster.m_cAction != nullptr; });
    monster.m_cAction = std::make_unique<Dummy>();
    monster.m_cAction->Monsterinit(monster.m_ani.Get(), &monster);
    monster.m_bIsCollision = false;
    return monster;
}

void ArenaTest::Take(eSkill skill, const SkillValues& values) {
    // The values go into the shared table before the picks, so that each pick finds them. With
    // picks at 0, only the row changes.
    SkillData& row = Table_Skill::Instance()->Row(skill);
    row.Value1 = values.v1;
    row.Value2 = values.v2;
    row.Value4 = values.v4;
    row.OutGameLv = values.enchant;
    row.ResetTimers();
    for (int i = 0; i < values.picks; ++i) Take(skill);
}

EquipData& ArenaTest::Wear(eEquipType type, eGrade grade) {
    Table_Equip& table = *Table_Equip::Instance();
    // The id grows with the list, so each item added gets its own.
    EquipData& item = *table.Add_Item(1000 + std::ssize(table.list_MyData), type, grade, 1);
    const bool leftIsFree = !table.Get_EquipItemData(eRootEquipType::a05_Ring_Left);
    // The first ring goes to the left hand, a further one to the right, in place of any worn
    // there.
    const eRootEquipType hand = leftIsFree ? eRootEquipType::a05_Ring_Left : eRootEquipType::a06_Ring_Right;
    table.UnEquipAndEquip(item, type >= eEquipType::e01_Ring ? hand : item.Get_ItemType());
    Heroine().ChangeWeapon();
    return item;
}

void ArenaTest::Undress() {
    for (const eRootEquipType slot : kSlots) Table_Equip::Instance()->UnEquip_byIsEquip(slot);
    Heroine().ChangeWeapon();
}

void ArenaTest::Push(Vec2 direction) {
    // On a 720 by 1280 screen this presses at (360, 1024). Screen y grows downwards, hence the
    // -60: a push of (0, 1) ends 60 pixels higher, at (360, 964).
    const Vec2 stick = Vec2(driver.Options().size) * Vec2(0.5f, 0.8f);
    driver.Press(stick);
    driver.MoveTo(stick + Normalized(direction) * Vec2(60, -60));
}

void ArenaTest::Walk(Vec2 direction, double seconds) {
    Push(direction);
    driver.Wait(seconds);
    driver.Release();
    driver.Frame();
}

int ArenaTest::Strike(const Hit& hit) {
    Steps(8);
    // Read after the steps, so that whatever happened during them stays out of the difference.
    const int before = Heroine().Get_HP();
    Heroine().SetDamege(hit);
    return before - Heroine().Get_HP();
}

int ArenaTest::StepsUntil(const std::function<bool()>& done, double seconds) {
    const int64_t first = Time::StepCount();
    // A timeout marks the test as failed but doesn't stop it; the count is returned all the same.
    EXPECT_TRUE(driver.WaitUntil(done, seconds));
    return static_cast<int>(Time::StepCount() - first);
}

}  // namespace ql
