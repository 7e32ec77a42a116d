#pragma once

#include "platform/core/Enum.h"

namespace ql {

/// The kinds of projectile and hit object. Each name is also a template under "Weapon/".
QL_ENUM(eWeapon, Arrow, Arrow_Lit, Dagger, IceMissileOBJ, LaserGreenOBJ, PlasmaGreenOBJ, NukeBlueOBJ, BulletRedOBJ,
        FlamethrowerPointyRed, FireNovaRed, SniperBlueOBJ, ParabolaNukeBlueOBJ, ParabolaLaserBlueOBJ,
        ParabolaGrenadeBlueOBJ, GrenadeBlueOBJ, ParabolaGrenadeRedOBJ, Spear, LSword, Wand, Slash, Bomb01Red, Poison,
        PoisonBall01, Laserbeam4, Knife, Poison2, EpicWeaponMissile, LSword2, DaggerSkill, SpearSkill, ArrowSkill,
        IceTornado, BasicTornado, FireBall, Laserbeam2, FireBallBoss, BlackHoleBlue, ProtonExplosionPinkOBJ,
        IceAttackSkill, FlamethrowerPointyRed2, Sword, ProArrow, ProArrow2, head_statue_gold, GruntSkill, Projectile14,
        Projectile3, GruntSkill2, Shield, Shield2, IronSkill, AirAttack);

/// Which skill sent one of the heroine's projectiles; it decides the damage factor.
QL_ENUM(eArrowType, Normal, Multi, TwoShot, Side, Back, Slant);

}  // namespace ql
