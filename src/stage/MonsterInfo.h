#pragma once

#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "stage/MonsterList.h"

namespace ql {

class MonsterActor;
class PCActor;

/// The registry of one room, whose monsters are its children. It picks targets, and clears the room when the last
/// monster has gone.
class MonsterInfo : public Component {
public:
    static constexpr float kAnyDistance = -1;
    static constexpr int kNoTarget = -1;

    /// Empty between two rooms, and outside a run.
    static Ref<MonsterInfo> Instance() { return instance_; }
    static void ClearInstance() { instance_ = nullptr; }

    void Describe(Members& members) override;

    /// The nearest living monster, one in plain sight before any behind a wall. `dicMobCollsion` holds the sequence ids
    /// to skip. `bYZero` measures flat, and widens the range by each monster's size. With `kAnyDistance` the choice
    /// also becomes the heroine's target.
    Ref<MonsterActor> GetSelectMobAttckPositon(Vec3 vPos, std::span<const int> dicMobCollsion = {},
                                               float fLen = kAnyDistance, bool bYZero = false);
    bool IsAttackMonster() const { return iSelectIndex != kNoTarget && !list_monster.empty(); }
    /// May be inactive or dying.
    Ref<MonsterActor> GetRandomMobActor() const;
    /// The living monster with the least HP.
    Ref<MonsterActor> GetHealMob() const;
    const MonsterList& Get_MonsterList() const { return list_monster; }

    /// Takes in a summoned monster, which gives no experience.
    void AddMonster(Ref<Object> goMonster);
    void DieMonster(int iID);
    /// After a revive: the monsters attack again, or a room that was cleared meanwhile opens.
    void ReTargetPc();
    /// Opens or shuts the room's door.
    void MoveObj(bool bForward);
    void EndMove() {}

    MonsterList list_monster;
    /// The sequence id of the heroine's target.
    int iSelectIndex = kNoTarget;
    Ref<Object> goPortal;
    Ref<Object> goTargetting;
    Ref<PCActor> pPCActor;
    /// The two ends of the room's teleporter.
    std::vector<Ref<Object>> m_arrMovePotal;

private:
    void OnCreated() override;
    void OnLateUpdate() override;

    void Register(Ref<MonsterActor> monster, int exp);
    void RegisterChildren();
    void ShowTopBar() const;
    void BlessHeroine() const;
    void ClearRoom();
    void OpenWayOn();
    void ShowPortal();
    void BringPortalToHeroine();

    static inline Ref<MonsterInfo> instance_;

    int iMaxSeq = 0;
    std::vector<Ref<Object>> m_arrControllObj;
    bool m_bOpen = false;
    /// The heroine fell with the last monster, so the portal and the choices wait for her.
    bool waitsForRevive_ = false;
};

/// Empty between two rooms.
inline Ref<PCActor> RoomHeroine() {
    return MonsterInfo::Instance() ? MonsterInfo::Instance()->pPCActor : Ref<PCActor>();
}

/// The monsters in the room, dying ones included.
inline int RoomHeadcount() {
    return MonsterInfo::Instance() ? MonsterInfo::Instance()->Get_MonsterList().size() : 0;
}

}  // namespace ql
