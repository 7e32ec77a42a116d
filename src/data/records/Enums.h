#pragma once

#include "platform/core/Enum.h"

// The member names of these enums travel in tables, server replies and saves, so they never change.

namespace ql {

/// Run skills (a...) are picked during a run; passive skills (b...) are bought in the lobby.
QL_ENUM(eSkill, a001_Multishot, a002_Twoshot, a003_ExpGainUP_10, a004_DamageUP_100, a005_DamageUP_50,
        a006_AttackSpeedUP_20Per, a007_CriticalChanceUP_10, a008_CriticalDamageUP_20, a009_Pury_LowHP,
        a010_A_Suicidal_Explosion, a011_Death_PublicHarm, a012_MaxHPUP_20Per, a013_HealUP, a014_Heal_MobDie_1Per,
        a015_Iinvincibility, a016_Rebound, a017_Rebound_Wall, a018_Slantshot, a019_SideShot, a020_BackShot, a021_Blaze,
        a022_Poison, a023_Freeze, a024_Headshot, a025_ExtraLife, a026_Homming, a027_WeaponSpeedUp, a028_NowHeal,
        a029_SmartTargeting, a030_PassThrough, a031_Shield, a032_ReflexDamage, a033_WallPiercing, a034_RoomBlessings,
        a035_DamageResistance, a036_BlessingArmor, a037_BloodRevenge, a038_AdvocatePeace, a039_MoveDeceleration,
        a040_ThrowDeceleration, a041_MasterAvoidance, a042_Decency, a043_Rage, a044_FitOfRage, a045_Flexibility,
        a046_Berserker, a047_FairyBlessings, a048_PropertyGod, a049_TrapResearcher, a050_Bind, a051_AttackCancel,
        a052_BossMassMurderer, a053_BossDeceitfulPerson, a054_BossHunter, a055_ShortRangeMonsterMassMurderer,
        a056_ShortRangeMonsterDeceitfulPerson, a057_ShortRangeMonsterHunter, a058_LongRangeMonsterMassMurderer,
        a059_LongRangeMonsterDeceitfulPerson, a060_LongRangeMonsterHunter, a061_BossImmunizer,
        a062_ShortRangeMonsterImmunizer, a063_LongRangeMonsterImmunizer, a064_FastAnger, a065_MaintainAnger,
        a066_IceCircel, a067_PoisonCircel, a068_FireCircel, b001_HP, b002_Attack, b003_AttackSpeed, b004_HealRate,
        b005_DamageDown, b006_LevelHeal, b007_CriticalRate, b008_CriticalDamage, b009_ArrowSpeed, Max);

/// Gold, gems, energy, real money, package, (unused), ad remover.
QL_ENUM(eCurrencyType, GO, GE, EN, RM, PK, FR, AR);

/// The weapons are, in order, bow, spear, dagger, long sword and wand. The s-types are goods, never owned as items.
QL_ENUM(eEquipType, a01_Weapon, a02_Weapon, a03_Weapon, a04_Weapon, a05_Weapon, b01_Armor, b02_Armor, b03_Armor,
        b04_Armor, c01_Helmet, c02_Helmet, c03_Helmet, c04_Helmet, d01_Amulet, d02_Amulet, d03_Amulet, d04_Amulet,
        e01_Ring, e02_Ring, e03_Ring, e04_Ring, s01_Energy, s02_Gold, s03_Gem, s04_Box1, s05_Box2);

/// The equipment slots. `None` is the bag; `Max` is the kind of rings, which fit two slots.
QL_ENUM(eRootEquipType, None, a01_Weapon, a02_Armor, a03_Helmet, a04_Amulet, a05_Ring_Left, a06_Ring_Right, Max);

QL_ENUM(eGrade, None, a01_Normal, a02_Rare, a03_Unique, a04_Epic, a05_PerfectEpic, a06_Legend, Max);

/// How a new item was obtained; `None` is a combination.
QL_ENUM(eBoxBuyType, None, a01_Gem60, a02_Gem300, a03_Key1, a04_Key2, a05_AD1, a06_AD2, Max);

/// What a reward can hold.
QL_ENUM(eGoods, a01_Money_GO, a02_Money_GE, a03_Key1, a04_Key2, a05_Item, a06_Money_EN, a07_Reincarnation, a08_Scroll1,
        a09_Scroll2, a10_Scroll3, a11_Scroll4, a12_Scroll5, a13_ScrollAll, a14_ItemEpic, Max);

/// A heroine's own gift.
QL_ENUM(ePlayerSkill, None, Gold, Scroll, Critical, AngerMaintenance, ReductionAnger, Skill, Power, Hp, BossPower);

/// A monster's class, and the source of a hit.
QL_ENUM(eMonsterType, None, Melee, Ranged, Boss, Stop, Trap, BodyCollsion);

}  // namespace ql
