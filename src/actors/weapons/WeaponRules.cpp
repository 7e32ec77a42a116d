/*
 * Turns a weapon kind into the trait bits and the reach that WeaponActor's queries read.
 */
#include "actors/weapons/WeaponRules.h"

namespace ql {

WeaponRules WeaponRules::Of(eWeapon kind) {
    using enum eWeapon;
    switch (kind) {
        case Arrow:
        case ArrowSkill: return {kSticks | kTilted | kCountsBounces};
        case Spear: return {kSticks | kTilted};
        case Arrow_Lit:
        case Dagger:
        case LSword:
        case Wand:
        case Knife: return {kSticks};
        case ProArrow: return {kSticks | kCountsBounces};
        case DaggerSkill: return {kSticks | kLands | kPassesWalls};
        case Sword: return {kTilted};
        // With no second value the reach stays at the default 0.5, so this lands with a smaller
        // reach than the fireballs below, which set 2.2.
        case NukeBlueOBJ: return {kLands};
        case FireBall:
        case FireBallBoss: return {kLands, 2.2f};
        case ParabolaNukeBlueOBJ:
        case ParabolaGrenadeRedOBJ: return {kLands | kArcs};
        case PoisonBall01: return {kLands | kArcs, 1.5f};
        case ParabolaLaserBlueOBJ:
        case ParabolaGrenadeBlueOBJ: return {kArcs};
        case Slash: return {kPassesWalls | kOutlastsHit, 2.5f};
        case LSword2: return {kPassesWalls | kOutlastsHit};
        case ProArrow2: return {kPassesWalls | kOutlastsHit, 0.9f};
        // It has no traits, but still needs its own case: the default would cut its reach from
        // 0.72 to 0.5.
        case Bomb01Red: return {0, 0.72f};
        case IceTornado: return {kOutlastsHit | kTornado, 0.9f};
        case BasicTornado: return {kOutlastsHit | kTornado, 0.75f};
        case GruntSkill: return {kOutlastsHit, 4.5f};
        case GruntSkill2: return {kOutlastsHit, 2.25f};
        case IronSkill: return {kOutlastsHit, 2.28f};
        case AirAttack: return {kOutlastsHit, 1.9f};
        // A kind without a case, including one newly added to eWeapon, gets no traits and a reach
        // of 0.5.
        default: return {};
    }
}

}  // namespace ql
