#pragma once

#include "actors/monster/MonsterActor.h"

namespace ql {

/// What a slain monster drops. Gold, items and scrolls come out of what the server has granted the run.
class Spoils {
public:
    Spoils(const MonsterActor& monster, PCActor& heroine) : monster_(monster), heroine_(heroine) {}

    static Vec3 DropPoint(const MonsterActor& monster) { return monster.GetPosition() + Vec3(0, 0.4f, 0); }
    /// The worth of each coin when `total` gold falls as at most `count` of them.
    static std::vector<int> SplitGold(int total, int count);

    void DropLoot() const;
    void DropHearts() const;

private:
    void DropGold() const;
    void DropItem() const;
    void ScrollDrop(int _index) const;
    void DropLabelled(eGoods goods, eEquipType type, const std::string& icon, Vec3 position, Vec3 direction) const;

    const MonsterActor& monster_;
    PCActor& heroine_;
};

}  // namespace ql
