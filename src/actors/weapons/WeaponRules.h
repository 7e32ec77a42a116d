#pragma once

#include "actors/weapons/eWeapon.h"

namespace ql {

/// What sets one kind of weapon object apart from a plain bolt that flies straight and bursts on a wall.
struct WeaponRules {
    enum Trait {
        /// Stays where it meets a wall or the ground.
        kSticks = 1 << 0,
        /// Flies over inner walls, and hurts the heroine only by landing.
        kLands = 1 << 1,
        kPassesWalls = 1 << 2,
        kArcs = 1 << 3,
        /// Goes on after it has hit the heroine.
        kOutlastsHit = 1 << 4,
        /// Drifts sideways, slides along walls, and shrinks away once it has touched anything.
        kTornado = 1 << 5,
        /// Its model stands along y.
        kTilted = 1 << 6,
        /// Its bounces are counted, and weaken it.
        kCountsBounces = 1 << 7,
    };

    static WeaponRules Of(eWeapon kind);
    bool Has(Trait trait) const { return (traits & trait) != 0; }

    int traits = 0;
    /// How near a monster's shot must come to the heroine.
    float reach = 0.5f;
};

}  // namespace ql
