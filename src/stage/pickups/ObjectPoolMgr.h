#pragma once

#include <vector>

#include "framework/ComponentSingleton.h"

namespace ql {

class HommingTarget;
enum class eWeapon;

struct ObjectInfo {
    Ref<Object> goObject;
    ql::eWeapon eWeapon{};
};

/// The run's reusable objects. A shot or a coin goes back to its pool by hiding itself.
class ObjectPoolMgr : public ComponentSingleton<ObjectPoolMgr> {
public:
    /// An active weapon object of that kind.
    Ref<Object> CrateLineObject(eWeapon kind);
    void AllOffWeaponObject();

    /// An active coin, with a `HommingTarget`.
    Ref<Object> CrateMoney();
    /// A new item or scroll pick-up, with a `HommingTarget`.
    Ref<Object> CreateItemEffect(Vec3 vPosition);
    /// A new label for such a pick-up, with a `DropItemUI`.
    Ref<Object> CreateItem();
    /// Throws a coin from a point on the ground, as number `place` of its burst.
    Ref<HommingTarget> DropCoin(Vec3 from, Ref<Object> heroine, int place, int gold);
    /// Bursts coins out of the heroine, which then fly back to her one by one.
    void ShowerGold(Ref<Object> heroine, int coins, int goldEach);
    /// Sends every pick-up flying to the heroine.
    void StartMoneyEffect();
    /// Credits every pick-up at once, wherever it is.
    void CollectAll();

private:
    std::vector<Ref<Object>> WaitingPickUps() const;

    std::vector<ObjectInfo> m_dicLineThrowObject;
    std::vector<Ref<Object>> m_dicMoney;
};

}  // namespace ql
