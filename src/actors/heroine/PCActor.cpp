/*
 * Sets the heroine up from the saved run and her equipment, then moves her and takes her from room
 * to room. `OnCreated` fills in her figures; `OnStart` then builds the state machine through
 * `ChangeWeapon`, which has to come before a state is entered. Each fixed step advances that
 * machine, and its run state calls back into `SetPosition`, where a step moves her, slides her
 * along a wall or sets off what she touched. `ResetInfo` makes her invincible when a room is
 * clear, and `LeaveRoom` ends that one second after she has left.
 */
#include "actors/heroine/PCActor.h"

#include "actors/Amounts.h"
#include "actors/Effects.h"
#include "actors/Walls.h"
#include "data/UserInfoManager.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Player.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/KXUtil.h"
#include "framework/Single.h"
#include "framework/screens/SoundManager.h"
#include "platform/animation/Animation.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "server/eScene.h"
#include "stage/MainToIngame.h"
#include "stage/MonsterInfo.h"
#include "stage/hud/HPSlider.h"
#include "stage/hud/InGameUIMgr.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {
namespace {

constexpr std::array kColorPowByChapter{1.0f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// The layer is tested first, so other colliders, such as those of monsters, give an empty result
// without a component lookup.
Ref<PCActor> HeroineOf(const Collider& collider) {
    return collider.Owner().layer == Layer::kPcCollider ? collider.Owner().Get<PCActor>() : nullptr;
}

QL_COMPONENT(PCActor);

void PCActor::Describe(Members& members) {
    Actor::Describe(members);
    QL_FIELDS(m_ani, m_trArrowCrateBone, m_trArrowCrateBoneR, m_arrWeapon, bAllOffWeapon, hurtSound_);
}

void PCActor::OnCreated() {
    const UserInfoManager& user = *UserInfoManager::Instance();
    Set_CriticalProbability(user.Get_UserTotalCriticalChance() + 0.2f);
    Set_CriticalValue(user.Get_UserTotalCriticalDamageRate() + 1);
    Set_Attack(user.Get_UserTotalAttack());
    Set_MaxHP(RaisedBy(user.Get_UserTotalHP(), Table_Player::Instance()->GiftValue(ePlayerSkill::Hp)));
    Set_HP(user.InGameHP);
    // These two keep the values from before the run's skills. `RaiseMaxHp` takes its shares from
    // the first, so they are set before `RestoreSkills`.
    Set_SkillUpMaxHP(Get_MaxHP());
    Set_SkillUpMaxAttack(Get_Attack());
    Set_MaxExp(100);
    Set_Exp(user.InGameExp);
    LV = user.InGameLv;
    m_fAnger = user.InGameAnger;

    inRun_ = Scenes::Current() != EnumName(eScene::Outgame) && Scenes::Current() != EnumName(eScene::Splash);
    if (inRun_) RestoreSkills();
}

void PCActor::OnStart() {
    ChangeWeapon();
    m_cAction.ChangeToState(eAction::Idle);
    m_PcController.Init(this);
    // The bars come before the check for a fall, because `Fall` hides the HP slider.
    if (inRun_) ShowBars();
    // A run saved after her fall goes on where it stopped, at the revive offer.
    if (inRun_ && Get_HP() < 1) Fall();

    m_fDamegeEffectMaxTime = 0.25f;
    m_fAnger = 0;
    SetShadow();
    // Chapters count from 1 and the table from 0, so chapter 2 gets 0.8. The lobby uses the first
    // entry, and a chapter past the sixth would throw.
    SetColorPow(kColorPowByChapter.at(inRun_ ? SelectedChapter() - 1 : 0));
    if (inRun_) AttachEffect("Effect/HeroineMark", Owner());
    GuidPoint = Templates::Clone("Effect/GuidPoint",
                                 {.parent = Owner(), .position = Vec3(0, 0.5f, 0.75f), .scale = Vec3(0.02f)});
    GuidPoint->SetActive(false);
}

void PCActor::ShowBars() {
    InGameUIMgr& display = *InGameUIMgr::Instance();
    SetHUD({0, 1}, {0, 1.3f}, *display.go_HpSlider_PC);
    m_HPSlider->Set(Get_MaxHP());
    m_HPSlider->Set(std::to_string(Get_HP()));
    m_HPSlider->Set(HpRatio());
    m_HPSlider->Set_EpicWeapon();
    display.SetExp(static_cast<float>(Get_Exp()) / static_cast<float>(Get_MaxExp()), LV);
    display.SetAnger(Get_AngerRatio() * (m_fAnger / static_cast<float>(Get_MaxHP())));
}

void PCActor::OnFixedStep() {
    // Runs below zero without harm, as `SetTrapDamage` only asks whether it is above zero.
    m_fTrapDamageCheckTime -= Time::kFixedStep;
    m_cAction.FixedStep();
    DamegeEffect();
    // The last run's skills are still held in the lobby.
    if (inRun_) SkillCheck();
    if (m_bTatget) ChooseTarget();
}

Ref<MonsterActor> PCActor::ChooseTarget() const {
    const Ref<MonsterInfo> room = MonsterInfo::Instance();
    return room ? room->GetSelectMobAttckPositon(GetPosition()) : nullptr;
}

void PCActor::ChangeWeapon() {
    for (const eRootEquipType slot : kSlots) dic_equipdata[slot] = Table_Equip::Instance()->Get_EquipItemData(slot);
    const EquipData* weapon = Worn(eRootEquipType::a01_Weapon);
    // Without a model for the worn item she keeps the last one, so `m_eWeapon` stays a usable
    // index into `m_arrWeapon`.
    m_eWeapon = ModelOf(weapon).value_or(m_eWeapon);
    // The index -1 matches no weapon, which leaves her hands empty.
    KXUtil::InActivateObjects(m_arrWeapon, bAllOffWeapon ? -1 : static_cast<int>(m_eWeapon));
    // Rebuilds the states, so the idle clip read below is already the one for this weapon.
    m_cAction.init(m_ani.Get(), this, m_eWeapon);
    Set_EpicSkillCount(weapon);
    ResetEpicArmor();

    // No state change leads into the first idle, and she has to hold this weapon the right way.
    if (!inRun_ && bAllOffWeapon) return;
    m_ani->defaultClip = m_cAction.GetStateInfo(eAction::Idle)->m_strAnimClip;
    m_ani->PlayDefault();
}

const EquipData* PCActor::Worn(eRootEquipType slot) const {
    const auto found = dic_equipdata.find(slot);
    return found == dic_equipdata.end() ? nullptr : found->second.get();
}

// Empty slots hold null and are skipped. Two rings of the same type count as 2, which lets callers
// apply a bonus once for each.
int PCActor::CountWorn(eEquipType type, eGrade atLeast) const {
    return static_cast<int>(std::ranges::count_if(dic_equipdata, [=](const auto& slot) {
        return slot.second && slot.second->EquipType == type && slot.second->Grade >= atLeast;
    }));
}

eGrade PCActor::GradeIn(eRootEquipType slot) const {
    const EquipData* item = Worn(slot);
    return item ? item->Grade : eGrade::None;
}

// Puts the bone 0.75 above and 0.5 in front of her at every call, so its position holds only for
// where she stands and faces at that moment.
Object& PCActor::GetCrateBone() {
    m_trArrowCrateBone->SetPosition(GetPosition() + Vec3(0, 0.75f, 0) + Owner().Forward() * 0.5f);
    return *m_trArrowCrateBone;
}

// `vPos` is the step to take, not the place to go to. The last parameter is ignored, and the
// result is a zero vector in every case.
Vec3 PCActor::SetPosition(Vec3 vPos, bool bRotate, bool) {
    if (SlowMove) vPos *= 0.5f;
    // Tests the whole path from here to the end of the step, after the slowing, so the test and
    // the move have the same length.
    const std::optional<RayHit> hit =
        Single::Physics()->CheckPlayerCollision(GetPosition(), GetPosition() + vPos, 0.1f, false, IsPassedCorner);
    if (!hit) {
        Translate(vPos);
    } else if (IsTeleporter(*hit)) {
        // The step itself is dropped here: adding it would shift her away from the exit.
        Teleport(*hit);
    } else {
        SetOff(*hit);
        // A plate must not hide the wall behind it, nor a rounded edge lift her off the floor.
        const std::optional<RayHit> wall = IsPlate(*hit) ? WallAhead(GetPosition(), vPos) : hit;
        // With the height taken out of the normal she slides level along the wall. Where only a
        // plate was hit, the full step is taken.
        wall ? SlideAlong(vPos, Normalized(WithY(wall->normal, 0))) : Translate(vPos);
    }
    if (bRotate) Face(vPos);
    return {};
}

// Runs for each step that touches something, before the slide. An exit changes the room, and a
// plate passes on whether it is the one tagged "Open".
void PCActor::SetOff(const RayHit& touched) {
    const std::string& tag = touched.collider->Owner().tag;
    if (tag == "NextMap") LeaveRoom();
    if (IsPlate(touched) && MonsterInfo::Instance()) MonsterInfo::Instance()->MoveObj(tag == "Open");
}

void PCActor::LeaveRoom() {
    if (const Ref<MonsterInfo> room = MonsterInfo::Instance()) room->goPortal->SetActive(false);
    Audio::Play({"Teleport"});
    MainToIngame::Instance()->Go_NextMap();
    ObjectPoolMgr::Instance()->AllOffWeaponObject();
    // Protects her through the change of room and for one second in all; the timer also ends the
    // invincibility that `ResetInfo` gave.
    Iinvincibility = true;
    m_bStopAnger = false;
    Single::Coroutine()->WaitTime(Bind(this, &PCActor::SetInvincible, false), 1);
}

void PCActor::Teleport(const RayHit& gate) {
    const Ref<MonsterInfo> room = MonsterInfo::Instance();
    if (!room) return;
    // The entrance called "PortalRedIn" leads to exit 1, and any other to exit 0.
    const Object& exit = *room->m_arrMovePotal.at(gate.collider->Owner().name == "PortalRedIn" ? 1 : 0);
    // The exit's own height is replaced, so that she arrives standing on the floor.
    Owner().SetPosition(WithY(exit.Position(), kStandingHeight));
    Owner().Snap();
    Audio::Play({"Teleport"});
    // Or she would be sent straight back.
    const Ref<BoxCollider> mouth = exit.Get<BoxCollider>();
    mouth->SetEnabled(false);
    Single::Coroutine()->WaitTime(Bind(mouth, &Component::SetEnabled, true), 1);
}

void PCActor::StartDust() {
    // A second start without a stop between them returns here; otherwise the repeating calls would
    // pile up and double the dust and steps.
    if (std::exchange(bDust, true)) return;
    GuidPoint->SetActive(true);
    CallRepeating(0, 0.2f, Bind(this, &PCActor::Dust));
    CallRepeating(0, 0.5f, Bind(this, &PCActor::StepSound));
}

void PCActor::StopDust() {
    GuidPoint->SetActive(false);
    bDust = false;
    // The calls are found by an equal binding, so these must name the same object and method as in
    // `StartDust`.
    CancelCalls(Bind(this, &PCActor::Dust));
    CancelCalls(Bind(this, &PCActor::StepSound));
}

void PCActor::Dust() {
    ShowEffect("Effect/DustDirtyPoof", {.at = GetPosition(), .life = 1});
}

void PCActor::StepSound() {
    SoundManager::Instance()->PlaySound("Footstep");
}

void PCActor::ResetInfo() {
    m_bHeadShot = false;
    // No timer ends this here: it lasts until `LeaveRoom`, however long she stays in the cleared
    // room.
    Iinvincibility = true;
    m_bStopAnger = true;
    // Targeting rests for one second, and `ResumeTargeting` brings it back.
    m_bTatget = false;
    Single::Coroutine()->WaitTime(Bind(this, &PCActor::ResumeTargeting), 1);
}

void PCActor::Set_RoomEnter() {
    const EquipData* amulet = Worn(eRootEquipType::a04_Amulet);
    if (!amulet) return;
    switch (amulet->EquipType) {
        case eEquipType::d01_Amulet: AttackUp_byRoomEnter = true; break;
        case eEquipType::d02_Amulet: AttackSpeedUp_byRoomEnter = true; break;
        case eEquipType::d03_Amulet: ArrowSpeedUp_byRoomEnter = true; break;
        // Any other type of amulet lowers damage instead, so a new type gets this buff unless it
        // has its own case.
        default: DamageReduce_byRoomEnter = true;
    }
    StartTask(EndRoomBuffs());
}

Routine PCActor::EndRoomBuffs() {
    co_await RealTime(3000);
    // Clears all four, whichever was set, so the task need not know which amulet started it.
    AttackUp_byRoomEnter = AttackSpeedUp_byRoomEnter = ArrowSpeedUp_byRoomEnter = DamageReduce_byRoomEnter = false;
}

}  // namespace ql
