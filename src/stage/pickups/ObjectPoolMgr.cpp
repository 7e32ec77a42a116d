/*
 * Hands out weapon objects and coins, reusing hidden ones before cloning more, and creates item
 * and scroll pick-ups. Coins and pick-ups share one list, so that `StartMoneyEffect` and
 * `CollectAll` reach both through `WaitingPickUps`. An object counts as free when it is inactive,
 * so whoever takes one must hide it to give it back.
 */
#include "stage/pickups/ObjectPoolMgr.h"

#include "actors/Draws.h"
#include "actors/weapons/eWeapon.h"

#include "framework/KXUtil.h"
#include "framework/Single.h"
#include "platform/scene/Templates.h"
#include "stage/hud/InGameUIMgr.h"
#include "stage/pickups/HommingTarget.h"

namespace ql {

Ref<Object> ObjectPoolMgr::CrateLineObject(eWeapon kind) {
    for (const auto [object, itsKind] : m_dicLineThrowObject) {
        // A destroyed object leaves an empty reference in the list, which has to be passed over
        // before asking whether it is active.
        if (itsKind != kind || !object || object->IsActiveSelf()) continue;
        object->SetActive(true);
        return object;
    }
    const Ref<Object> object = Templates::Clone("Weapon/" + EnumName(kind));
    m_dicLineThrowObject.push_back({object, kind});
    return object;
}

void ObjectPoolMgr::AllOffWeaponObject() {
    // Walks a copy, so the loop stays valid even if hiding an object changes the list.
    for (const ObjectInfo& pooled : std::vector(m_dicLineThrowObject)) {
        if (pooled.goObject) pooled.goObject->SetActive(false);
    }
}

Ref<Object> ObjectPoolMgr::CrateMoney() {
    for (const Ref<Object> coin : m_dicMoney) {
        if (!coin || coin->IsActiveSelf()) continue;
        coin->SetActive(true);
        return coin;
    }
    return m_dicMoney.emplace_back(Templates::Clone("Effect/Money"));
}

// Such a pick-up must be destroyed when done with, not just hidden, or `CrateMoney` would hand it
// out as a coin.
Ref<Object> ObjectPoolMgr::CreateItemEffect(Vec3 vPosition) {
    return m_dicMoney.emplace_back(Templates::Clone("UI/InGamePrefab/ItemEffect", {.position = vPosition}));
}

Ref<Object> ObjectPoolMgr::CreateItem() {
    return KXUtil::Get_Clone("UI/InGamePrefab/IngameDropItem", Single::InGameUI()->Owner());
}

Ref<HommingTarget> ObjectPoolMgr::DropCoin(Vec3 from, Ref<Object> heroine, int place, int gold) {
    const Ref<HommingTarget> coin = CrateMoney()->Get<HommingTarget>();
    coin->Owner().SetPosition(from + kUp * HommingTarget::kRestHeight);
    coin->Set_DropEffect({.goTarget = heroine,
                          .vDirection = RandomHeading(),
                          .fSpeed = KXUtil::RandomRange(0.7f, 1.8f),
                          .fDropY = KXUtil::RandomRange(3.f, 5.f),
                          .iCount = place,
                          .iGold = gold});
    return coin;
}

void ObjectPoolMgr::ShowerGold(Ref<Object> heroine, int coins, int goldEach) {
    constexpr float kSecondsApart = 0.1f;
    // Coin 10 scatters after 10 * 0.05 = 0.5 seconds and turns back after 10 * 0.1 = 1 second, so
    // later coins stay out longer.
    for (int i = 0; i < coins; ++i) DropCoin(heroine->Position(), heroine, i, goldEach)->StartEffect(i * kSecondsApart);
}

void ObjectPoolMgr::StartMoneyEffect() {
    for (const Ref<Object> pickUp : WaitingPickUps()) pickUp->Get<HommingTarget>()->StartEffect();
}

void ObjectPoolMgr::CollectAll() {
    for (const Ref<Object> pickUp : WaitingPickUps()) pickUp->Get<HommingTarget>()->Collect();
}

std::vector<Ref<Object>> ObjectPoolMgr::WaitingPickUps() const {
    // A copy of the list, so collecting can destroy pick-ups while the caller is still looping.
    std::vector<Ref<Object>> waiting = m_dicMoney;
    std::erase_if(waiting, [](Ref<Object> pickUp) { return !pickUp || !pickUp->IsActiveSelf(); });
    return waiting;
}

}  // namespace ql
