/*
 * Sets a monster up, steps it and moves it. Creation reads its data from the table and, unless it
 * is a boss, raises HP and attacks to suit the chapter and stage. Starting makes the state machine
 * for its kind and enters the first state, or `Die` if the HP are already gone. After that, each
 * fixed step runs the machine first, then the touch damage and the timers.
 */
#include "actors/monster/MonsterActor.h"

#include "actors/Walls.h"
#include "actors/heroine/PCActor.h"
#include "data/UserInfoManager.h"
#include "data/tables/Table_MonsterInfo.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/KXUtil.h"
#include "framework/Single.h"
#include "platform/animation/Animation.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Members.h"
#include "platform/scene/Scenes.h"
#include "stage/hud/HPSlider.h"
#include "stage/hud/InGameUIMgr.h"

namespace ql {
namespace {

/// How ordinary monsters toughen in one chapter.
struct Growth {
    // Counts for the stages already passed in the current ten, 0 to 9 of them.
    int hpPerStage;
    /// For each ten stages.
    std::array<int, 6> hpByBlock;
};

constexpr std::array<Growth, 6> kGrowthByChapter{{
    {20, {0, 200, 400, 600, 800, 1000}},
    {30, {0, 300, 600, 900, 1200, 1500}},
    {50, {0, 500, 1000, 1500, 2000, 2500}},
    {60, {0, 600, 1400, 2200, 3000, 3800}},
    {80, {0, 1000, 3000, 6000, 8000, 10000}},
    {110, {0, 1100, 2500, 5000, 7500, 7000}},
}};
/// For a monster met this many chapters after its own.
constexpr std::array kHpByChapterGap{0, 1200, 2000, 3000, 4500, 6000};

// The hits a monster takes before it first strikes back. Later rounds use the fixed counts in
// MonsterActorHealth.cpp.
int FirstForceAttackCount() {
    switch (SelectedChapter()) {
        case 2: return KXUtil::RandomTrue(0.2f) ? 4 : 5;
        case 3: return KXUtil::RandomTrue(0.15f) ? 3 : 4;
        case 4: return KXUtil::RandomTrue(0.23f) ? 3 : 4;
        case 5: return KXUtil::RandomTrue(0.35f) ? 3 : 4;
        default: return 6;
    }
}

}  // namespace

QL_COMPONENT(MonsterActor);

void MonsterActor::Describe(Members& members) {
    Actor::Describe(members);
    QL_FIELDS(m_eMonster, MonsterTableID, m_bBoss, m_trArrowCrateBone, m_goThrowLine, m_goTrail, m_AniCurve);
}

void MonsterActor::OnCreated() {
    SetHUD(Get_HPUIPosition(), {}, *InGameUIMgr::Instance()->go_HpSlider);
    m_pPCActor = Scenes::FindFirst<PCActor>();
    m_MonsterData = Table_MonsterInfo::Instance()->Get_MonsterBaseData(MonsterTableID).value();
    // A scarecrow holds out twice as long: 6 becomes 12.
    iForceAttackCount = FirstForceAttackCount() * (m_eMonster == eMonster::Scarecrow ? 2 : 1);
    if (m_bBoss)
        Set_Boss();
    else
        Grow();
    SetShadow();
}

// Example: stage 23 of chapter 2, for a monster of chapter 1, gives step 2, block 2 and gap 1. HP
// rise by 30 * 2 + 600 + 1200 = 1860, and each attack by 125 + 6 + 50 = 181.
void MonsterActor::Grow() {
    const int stage = UserInfoManager::Instance()->CurStage;
    const int step = (stage - 1) % 10;
    // The tables hold blocks 0 to 5, so stages up to 59 fit; `at` throws beyond that.
    const int block = stage / 10;
    const int gap = SelectedChapter() - m_MonsterData.Chapter;
    const Growth& growth = kGrowthByChapter.at(SelectedChapter() - 1);

    // A monster met before its own chapter has a negative gap, which counts as 0 here but lowers
    // its attacks below.
    m_MonsterData.MaxHP += growth.hpPerStage * step + growth.hpByBlock.at(block) + kHpByChapterGap.at(std::max(gap, 0));
    m_MonsterData.HP = m_MonsterData.MaxHP;
    for (int* attack : {&m_MonsterData.Attack1, &m_MonsterData.Attack2, &m_MonsterData.Attack3}) {
        *attack += gap * 125 + step * 3 + block * 25;
    }
}

void MonsterActor::OnStart() {
    const MonsterAction::Recipe& recipe = MonsterAction::RecipeOf(m_eMonster);
    if (m_eMonster == eMonster::Spider_Boss) m_bBoss = true;
    m_ani = Owner().Get<Animation>();
    m_cAction = recipe.make();
    m_cAction->Monsterinit(m_ani.Get(), this);
    // It may have been struck down in the very step in which it was summoned.
    m_cAction->ChangeToState(m_MonsterData.HP > 0 ? recipe.firstState : eAction::Die);
    if (m_bBoss) Set_Boss();
    SetColorPow(m_MonsterData.listColorPow.at(SelectedChapter() - 1));
}

void MonsterActor::OnFixedStep() {
    // Before `OnStart` and after `OnDestroyed` there is no machine to step.
    if (!m_cAction) return;
    m_cAction->FixedStep();
    // The state's hooks have just run and may have stopped the monster, so this check has to
    // follow them.
    if (!IsRunning()) return;
    DamegeEffect();
    PcBodyAttackChcek();
    BindTime -= Time::kFixedStep;
    m_fResurrectionTime -= Time::kFixedStep;
    if (BindTime <= 0) {
        // Parks the timer, so that a `BuffSpeed` set later without a new time isn't undone in the
        // next step. A float this large doesn't change when one step is subtracted from it.
        BindTime = 1e10f;
        BuffSpeed = 1;
    }
}

void MonsterActor::OnDestroyed() {
    Actor::OnDestroyed();
    DelThowLine();
    // Its memory lasts until the end of the frame, but the timers bound to its states must end now.
    m_cAction.reset();
}

bool MonsterActor::IsKind(std::initializer_list<eMonster> kinds) const {
    return std::ranges::find(kinds, m_eMonster) != kinds.end();
}

void MonsterActor::SetSeqID(int iSeqID, int iExp) {
    m_iSeqID = iSeqID;
    m_iExp = iExp;
}

// Returns the level normal of the wall it met, or zero after a free move, so a caller can tell
// whether it was blocked and from which side.
Vec3 MonsterActor::SetPosition(Vec3 vPos, bool bRotate, bool bCollsion) {
    const Vec3 move = vPos * BuffSpeed;
    const std::optional<RayHit> wall = bCollsion ? WallAhead(GetPosition(), move, IsInCollsionPass()) : std::nullopt;

    const Vec3 normal = wall ? Normalized(WithY(wall->normal, 0)) : Vec3(0);
    // A blocked monster slides along the wall instead of stopping.
    if (wall)
        SlideAlong(move, normal);
    else
        Translate(move);
    // It faces the way it was asked to go, even when it slid another way.
    if (bRotate) Face(vPos);
    return normal;
}

Vec3 MonsterActor::Get_HPUIPosition() const {
    using enum eMonster;
    if (IsKind({Spider, JumpSpider, JumpSpider2, HoresMan})) return {0, 4, 0};
    if (IsKind({Lich, OrcSlingerBoss})) return {0, 2.75f, 0};
    if (IsKind({Stom})) return {-0.1f, 2.5f, 0};
    if (IsKind({Archer})) return {-0.05f, 2.5f, 0};
    if (IsKind({Griffin})) return {0, 5.5f, 0};
    if (IsKind({Skeleton, SkeletonArcher, SkeletonWarrior, SkeletonFireMage, Mage_Healer, ZombieFatty, ZombieFattyJump,
                ZombieFattyDisgorge, ZombieMurderer, ZombieMurderer2, FootMan, Knight, SkeletonSwordsJumpMan,
                SkeletonSwordsMan})) {
        return {0, 2.5f, 0};
    }
    if (IsKind({SkeletonMage, SkeletonMageBook, SkeletonMageBookFireBall, Scarecrow})) return {0, 2.25f, 0};
    if (IsKind({Box})) return {0, 6, 0};
    if (IsKind({StopSiegeEngine, SiegeEngineOneShot, SiegeEngineMultiShot, StopSiegeEngineMultiShot})) return {0, 5, 0};
    if (IsKind({ZombieSnapper, ZombieSnapperDivision})) return {-0.05f, 2, 0};
    if (IsKind({ZombieCommoner, Cobra, WraithSpearman, SkeletonProArcher, SkeletonProArcher2, SkeletonProArcher3,
                ElfRanger, Druid})) {
        return {0, 2, 0};
    }
    if (IsKind({OneEyedBat})) return {0, 1.85f, 0};
    if (IsKind({TreasureChestRanger})) return {0, 1.2f, 0};
    if (IsKind({SkeletonGrunt, SkeletonGrunt2, SkeletonGrunt3})) return {0, 3.5f, 0};
    if (IsKind({OwlBattleWhite})) return {0, 7, 0};
    // A kind not listed above has its slider at the monster's own position.
    return {};
}

void MonsterActor::Delete_HPSlider() {
    if (m_HPSlider) m_HPSlider->Owner().Destroy();
}

void MonsterActor::ToggleTrail(bool bVisible) {
    // Kinds without a trail ignore the call.
    if (m_goTrail) m_goTrail->SetActive(bVisible);
}

}  // namespace ql
