/*
 * Runs a room from its creation until it is cleared. `OnCreated` needs a live `MainToIngame`,
 * registers the child monsters under sequence ids and shares out the stage's experience. Target
 * searches score the listed monsters, and the marker follows the last one chosen without a range.
 * `DieMonster` takes monsters off the list, and when it is empty `ClearRoom` opens the way on or
 * ends the run. If the heroine is down at that moment, `ReTargetPc` opens the way later.
 */
#include "stage/MonsterInfo.h"

#include <algorithm>
#include <limits>

#include "actors/Walls.h"
#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "data/UserInfoManager.h"
#include "data/records/Truncate.h"
#include "data/tables/Table_ChapterInfo.h"
#include "data/tables/Table_MonsterInfo.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/KXMath.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/KXUtil.h"
#include "framework/OptionManager.h"
#include "framework/Single.h"
#include "framework/screens/SoundManager.h"

#include "platform/effects/Particles.h"
#include "platform/render/Light.h"
#include "platform/scene/Members.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/text/Localization.h"
#include "stage/MainToIngame.h"
#include "stage/hud/HPSlider.h"
#include "stage/hud/InGameUIMgr.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {
namespace {

constexpr float kMonsterScale = 1.1f;
// Far more than a distance in a room, so it sorts walled-off monsters last without excluding them.
// A float near a million moves in steps of 0.0625, so smaller differences between two such
// monsters are lost.
constexpr float kBehindWallPenalty = 1'000'000;
// Weighs HP against distance: 2000 HP count as much as 2 units.
constexpr float kScorePerHp = 0.001f;
constexpr float kMarkerLift = 0.2f;
constexpr float kPortalHeight = 2.53f;
constexpr float kPortalDistance = 1.6f;
constexpr float kResultDelay = 1.25f;
constexpr int kDimChapter = 2;
/// Its walls can cut the heroine off from the portal, so the portal comes to her in the end.
constexpr int kBattlementsChapter = 4;
constexpr float kPortalPatience = 15;

bool IsDying(const MonsterActor& monster) {
    return monster.State() == eAction::Die;
}

bool IsInPlay(const MonsterActor& monster) {
    return monster.Owner().IsActive() && monster.m_cAction && !IsDying(monster);
}

bool IsBehindWall(Vec3 from, Vec3 to) {
    // With no hits at all, `all_of` is true and the view is clear. Hits that pass `IsLow` don't
    // block it either.
    return !std::ranges::all_of(Single::Physics()->CheckRayAllInCollision(from, to), IsLow);
}

/// Ahead of the heroine, else behind her, else over her.
Vec3 PortalPlace(Vec3 heroine) {
    const Vec3 overHer = WithY(heroine, kPortalHeight);
    for (const float side : {1.f, -1.f}) {
        const Vec3 place = overHer + side * kPortalDistance * kForward;
        // Any hit rules a side out, even a low one that `IsBehindWall` would let pass.
        if (Single::Physics()->CheckRayAllCollision(heroine, place).empty()) return place;
    }
    return overHer;
}

void SetUpLight() {
    const Ref<Light> light = Light::Main();
    if (!light) return;
    light->shadows = OptionManager::IsHighGraphics();
    if (SelectedChapter() == kDimChapter) light->color = Color::FromBytes(150, 150, 150);
}

}  // namespace

QL_COMPONENT(MonsterInfo);

void MonsterInfo::Describe(Members& members) {
    QL_FIELDS(goTargetting, m_arrMovePotal, m_arrControllObj);
    QL_HANDLERS(EndMove);
}

void MonsterInfo::OnCreated() {
    goPortal = Scenes::Find("PortalBlue");
    pPCActor = Scenes::FindFirst<PCActor>();
    instance_ = this;
    // Only the start room shows its portal from the beginning; elsewhere `ShowPortal` switches it
    // on once the room is cleared.
    goPortal->SetActive(MainToIngame::Instance()->curMap == 0);
    RegisterChildren();
    SetUpLight();
    BlessHeroine();
    // Reads the first list entry, so it has to come after `RegisterChildren`.
    ShowTopBar();
    if (SelectedChapter() != kBattlementsChapter) return;
    if (const Ref<Object> water = Scenes::Find("Plane_Water")) water->SetActive(false);
}

void MonsterInfo::RegisterChildren() {
    const int count = Owner().ChildCount();
    // Also keeps the division below from dividing by zero.
    if (count == 0) return;
    const int exp = MainToIngame::Instance()->GetExp();
    for (int i = 0; i < count; ++i) {
        // The last child takes the remainder, so nothing is lost: 50 among 3 monsters gives 16, 16
        // and 18.
        Register(Owner().Child(i)->Get<MonsterActor>(), exp / count + (i == count - 1 ? exp % count : 0));
    }
}

void MonsterInfo::AddMonster(Ref<Object> goMonster) {
    goMonster->SetParent(Owner());
    Register(goMonster->Get<MonsterActor>(), 0);
}

// The monster and the list must get the same id, so the counter moves on only in the last line.
// Ids start at 0 and aren't reused within a room, which keeps them apart from `kNoTarget`.
void MonsterInfo::Register(Ref<MonsterActor> monster, int exp) {
    monster->SetSeqID(iMaxSeq, exp);
    monster->Owner().SetLocalScale(monster->Owner().LocalScale() * kMonsterScale);
    list_monster.Add(iMaxSeq++, monster);
}

void MonsterInfo::ShowTopBar() const {
    // The first monster alone decides whether this is a boss room. An empty room, or a monster
    // without a table row, counts as no boss.
    const MonsterData* first = list_monster.empty()
                                   ? nullptr
                                   : FindRow(Table_MonsterInfo::Instance()->list_basemonsterdata,
                                             &MonsterData::MonsterTableID, list_monster.at(0).second->MonsterTableID);
    const bool isBoss = first && first->Type == eMonsterType::Boss;
    Single::InGameUI()->ToggleBoss(isBoss, isBoss ? Localize(first->Name) : "");
}

void MonsterInfo::BlessHeroine() const {
    if (const SkillData* blessing = HeldSkill(eSkill::a034_RoomBlessings)) {
        pPCActor->SetHp(TruncatedProduct(blessing->EnchantedValue(), pPCActor->Get_MaxHP()), false, nullptr, true);
    }
}

void MonsterInfo::OnLateUpdate() {
    // `Find` gives nothing for `kNoTarget` or for a monster already removed, so the marker hides
    // without further bookkeeping.
    const Ref<MonsterActor> target = list_monster.Find(iSelectIndex);
    if (target) goTargetting->SetPosition(target->Owner().DrawPosition() + kUp * kMarkerLift);
    goTargetting->SetActive(static_cast<bool>(target));
}

// The lowest score wins. Normally that is the distance; with Smart Targeting, HP is added. A
// monster 3 away with 2000 HP then scores 5 and loses to one 4 away with 500 HP, which scores 4.5.
Ref<MonsterActor> MonsterInfo::GetSelectMobAttckPositon(Vec3 vPos, std::span<const int> dicMobCollsion, float fLen,
                                                        bool bYZero) {
    if (list_monster.empty()) return nullptr;
    const bool weakestFirst = HeldSkill(eSkill::a029_SmartTargeting);
    float bestScore = std::numeric_limits<float>::max();
    int best = kNoTarget;
    for (const auto& [id, monster] : list_monster) {
        if (!IsInPlay(*monster) || std::ranges::count(dicMobCollsion, id)) continue;
        const Vec3 position = monster->Owner().Position();
        float score = KXMath::VectorLen(vPos, position, bYZero);
        // Tested on the bare distance, before the wall and HP are added, or those would push
        // monsters out of range. With a range of 5 and a size of 1, flat measuring reaches to 6.
        if (fLen != kAnyDistance && score > fLen + (bYZero ? monster->m_MonsterData.CollsionSize : 0)) continue;
        if (IsBehindWall(vPos, position)) score += kBehindWallPenalty;
        if (weakestFirst) score += monster->m_MonsterData.HP * kScorePerHp;
        // On a tie the earlier list entry stays.
        if (score >= bestScore) continue;
        bestScore = score;
        best = id;
    }
    // Searches with a range leave the heroine's target alone. One without a range stores its
    // result even when nothing qualified, which clears the target.
    if (fLen == kAnyDistance) iSelectIndex = best;
    return list_monster.Find(best);
}

Ref<MonsterActor> MonsterInfo::GetRandomMobActor() const {
    if (list_monster.empty()) return nullptr;
    return list_monster.at(KXUtil::RandomRange(0, list_monster.size() - 1)).second;
}

Ref<MonsterActor> MonsterInfo::GetHealMob() const {
    Ref<MonsterActor> weakest;
    for (const auto& [id, monster] : list_monster) {
        // Only dying monsters are passed over; unlike `IsInPlay`, this lets an inactive one
        // through.
        if (IsDying(*monster)) continue;
        if (!weakest || monster->m_MonsterData.HP < weakest->m_MonsterData.HP) weakest = monster;
    }
    return weakest;
}

// The entry goes before the empty check, so the last monster to fall clears the room. Its object
// and HP bar are switched off, not destroyed.
void MonsterInfo::DieMonster(int iID) {
    if (const Ref<MonsterActor> monster = list_monster.Find(iID)) {
        monster->Owner().SetActive(false);
        if (monster->m_HPSlider) monster->m_HPSlider->Owner().SetActive(false);
        list_monster.Remove(iID);
    }
    if (list_monster.empty()) ClearRoom();
}

// Below the chapter's last stage the way on opens, at once or after a revive. On the last stage
// the run is won even if the heroine is down, and the result follows 1.25 seconds later.
void MonsterInfo::ClearRoom() {
    ObjectPoolMgr::Instance()->StartMoneyEffect();
    iSelectIndex = kNoTarget;
    const int stage = UserInfoManager::Instance()->CurStage;
    const int lastStage = Table_ChapterInfo::Instance()->Chapter(SelectedChapter()).MaxStage;
    const bool isDown = pPCActor->IsDown();
    if (stage < lastStage) {
        waitsForRevive_ = isDown;
        if (!isDown) OpenWayOn();
    }
    // A fallen heroine keeps her state, since Idle would put her back on her feet.
    if (!isDown) pPCActor->GetAction().ChangeToState(eAction::Idle);
    pPCActor->ResetInfo();
    if (stage != lastStage) return;
    Single::InGameUI()->WinRun();
    Single::Coroutine()->WaitTime(Bind(Single::InGameUI(), &InGameUIMgr::Show_IngameEndResult, true), kResultDelay);
}

void MonsterInfo::OpenWayOn() {
    ShowPortal();
    InGameUIMgr& hud = *Single::InGameUI();
    // The stage's own choice is requested only if `Set_SelectSkill` returns false, so this call
    // doesn't ask for both.
    if (!hud.Set_SelectSkill()) hud.Show_StageChoice();
}

void MonsterInfo::ShowPortal() {
    // Placed while it is still hidden, since its own collider would count as a wall.
    goPortal->SetPosition(PortalPlace(pPCActor->Owner().Position()));
    // Looks for the digit 9 in the stage number: 9, 19 and 29 match, each one short of a tenth
    // stage.
    const bool bossAhead = std::to_string(UserInfoManager::Instance()->CurStage).find('9') != std::string::npos;
    if (bossAhead) goPortal->Child(0)->Get<Particles>()->startColor = {0, 0, 0};
    goPortal->SetActive(true);
    SoundManager::Instance()->PlaySound("Sound_Portal");
    if (SelectedChapter() == kBattlementsChapter) {
        // Happens once, 15 seconds after the portal appears, and uses the heroine's position at
        // that later moment.
        Single::Coroutine()->WaitTime(Bind(this, &MonsterInfo::BringPortalToHeroine), kPortalPatience);
    }
}

void MonsterInfo::BringPortalToHeroine() {
    // The portal may have gone by the time the delay ends.
    if (goPortal) goPortal->SetPosition(WithY(pPCActor->Owner().Position(), kPortalHeight));
}

void MonsterInfo::ReTargetPc() {
    // The exchange clears the flag as it reads it, so a later revive in the same room doesn't open
    // the way again.
    if (std::exchange(waitsForRevive_, false)) OpenWayOn();
    // Iterates over a copy, because a state change that adds or removes a monster would invalidate
    // iterators into the real list.
    for (const auto& [id, monster] : MonsterList(list_monster)) {
        // A boss in flight would be left outside the walls, or under the floor.
        const bool isFlying = monster->IsAttackCancelSkillPass();
        if (IsInPlay(*monster) && !isFlying) monster->m_cAction->ChangeToState(eAction::Attck);
    }
}

void MonsterInfo::MoveObj(bool bForward) {
    // A repeated request is dropped, so the slide and its sound don't start again. The door counts
    // as shut at first, so shutting it in a new room does nothing.
    if (m_bOpen == bForward) return;
    // `at` throws if the room lists no door, so only rooms that have one may open it.
    Object& door = *m_arrControllObj.at(0);
    PositionTween& slide = *door.Get<PositionTween>();
    bForward ? slide.Play() : slide.PlayBackward();
    door.SetActive(true);
    Audio::Play({"Door"});
    m_bOpen = bForward;
}

}  // namespace ql
