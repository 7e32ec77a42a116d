#pragma once

#include "platform/core/Enum.h"

namespace ql {

/// The kinds of monster and boss. Each has its behaviour in src/monsters.
QL_ENUM(eMonster, Spider, Lich, Stom, Archer, Griffin, Spider_Boss, Skeleton, SkeletonArcher, SkeletonMage,
        SkeletonWarrior, Skeleton_Boss, JumpSpider, SkeletonFireMage, Box, StopSiegeEngine, SiegeEngineOneShot,
        SiegeEngineMultiShot, SiegeEngineBoss, Mage_Healer, StopSiegeEngineMultiShot, BossSkeletonWarrior,
        BossSkeletonMage, ZombieSnapper, ZombieSnapperDivision, ZombieCommoner, ZombieFatty, ZombieFattyJump,
        ZombieFattyDisgorge, OneEyedBat, Coffin, CoffinBoss, ZombieMurderer, ZombieMurderer2, ZombieFattyBoss,
        JumpSpider2, SkeletonMageBook, SkeletonMageBookFireBall, ZombieMurdererBoss, SkeletonMageBookBoss,
        Chapter3SpiderBoss, Chapter3SiegeBoss, Chapter3SkeletonBoss, Chapter3SkeletonMageBoss, Chapter3SkeletonKingBoss,
        Chapter3ZombieMurdereBoss, ZombieKing, Chapter3SkeletonMageBookBoss, Chapter3DragonBoss, Chapter3ZombieKingBoss,
        Chapter3DragonBoss2, Cobra, Scarecrow, FootMan, HoresMan, Knight, ScarecrowBoss, WraithSpearman,
        SkeletonProArcher, SkeletonProArcher2, SkeletonProArcher3, TreasureChestRanger, SkeletonProArcherBoss,
        SkeletonGrunt, SkeletonGruntBoss, SkeletonGrunt2, SkeletonGrunt3, OrcSlingerBoss, RockGolemBoss, ElfRanger,
        SkeletonSwordsManBoss, OwlBattleWhite, DryadBoss, SkeletonSwordsJumpMan, SkeletonSwordsMan, OwlBoss, Druid,
        IronGolemBoss, SkeletonKing);

}  // namespace ql
