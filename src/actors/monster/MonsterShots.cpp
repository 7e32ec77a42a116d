/*
 * Turns one ranged state of a monster into weapons, with the monster's kind, the state and the
 * series flag choosing the pattern. Prepare comes first in a play and starts what must be seen
 * before the shot; Shoot then takes the monster's aimed shot as a base and passes altered copies
 * of it to Fire or Lob. pWeapon links the calls: a charged arrow made in Prepare is released by
 * Shoot or hidden by Abandon, and a fire mage's flame lit in Shoot is put out by EndPlay. A kind
 * with no pattern here fires nothing.
 */
#include "actors/monster/MonsterShots.h"

#include "actors/Draws.h"
#include "actors/Effects.h"
#include "actors/heroine/PCActor.h"
#include "actors/weapons/WeaponActor.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"
#include "platform/ui/motion/Tween.h"

namespace ql {
namespace {

using enum eMonster;

// Like the four helpers below, it takes the shot by value and returns the altered copy, so calls
// can be nested and the caller's shot stays as it was for the next one.
Shot Along(Shot shot, Vec3 direction) {
    shot.vDirection = direction;
    return shot;
}

Shot From(Shot shot, Vec3 start) {
    shot.vPos = start;
    return shot;
}

Shot AtSpeed(Shot shot, float speed) {
    shot.fSpeed = speed;
    return shot;
}

Shot Seeking(Shot shot, float turnLimit) {
    shot.bHomming = true;
    shot.fHomming = turnLimit;
    return shot;
}

Shot Bouncing(Shot shot, int bounces) {
    shot.iReboundWallCount = bounces;
    return shot;
}

// Fires three shots, at 45 degrees to either side of the aim and straight along it. The pitch
// tilts only the weapon's rotation, not its flight: the Knight's swords get 90, the zombie kings'
// beams 0.
void FireTrident(eWeapon kind, Shot shot, float pitch) {
    const Vec3 aim = shot.vDirection;
    for (const float angle : {-45.f, 0.f, 45.f}) {
        shot.qRotate = Tilted(Yawed(aim, angle), pitch);
        Fire(kind, Along(shot, Yawed(aim, angle)));
    }
}

}  // namespace

void MonsterShots::Prepare() {
    const eMonster kind = monster_.m_eMonster;
    const Vec3 heroine = monster_.m_pPCActor->GetPosition();
    if (kind == SkeletonMageBookFireBall) {
        DropFireBall(false, heroine);
    } else if ((kind == SkeletonMageBookBoss && state_ == eAction::Attck) ||
               (kind == Chapter3SkeletonMageBookBoss && state_ == eAction::Attck4)) {
        DropFireBall(true, heroine);
        // All three waits start now with the same 0.5, so the stray balls come together, not one
        // after another.
        for (int i = 0; i < 3; ++i) Single::Coroutine()->WaitTime(Bind(this, &MonsterShots::DropStrayFireBall), 0.5f);
    } else if (kind == SkeletonProArcher2) {
        // Hides an arrow still held from an earlier play before pWeapon is overwritten; otherwise
        // nothing here could reach it any more.
        Abandon();
        pWeapon = Fire(eWeapon::ProArrow2, ChargedArrow(KXMath::GetDirection(monster_.GetPosition(), heroine, true)));
        // The scale goes back to 1 before the growth restarts, so the size left by an earlier
        // growth does not carry over.
        pWeapon->Owner().SetLocalScale(Vec3(1));
        if (const Ref<ScaleTween> growth = pWeapon->Owner().Get<ScaleTween>()) growth->Restart();
    }
}

// Marks the spot with a ring at height 0.5 and starts the ball right above it at height 10,
// falling straight down. A boss's ball falls at ten times the monster's attack speed, and its ring
// has the shorter life, 1.5 against 2.
void MonsterShots::DropFireBall(bool boss, Vec3 spot) {
    ShowEffect(boss ? "Effect/FireBallTargetBossRing" : "Effect/FireBallTargetRing",
               {.at = WithY(spot, 0.5f), .life = boss ? 1.5f : 2});
    Fire(boss ? eWeapon::FireBallBoss : eWeapon::FireBall,
         {.vPos = WithY(spot, 10),
          .qRotate = Quat(),
          .vDirection = -kUp,
          .qvAction = monster_.GetAction(),
          .fSpeed = monster_.m_MonsterData.AttackSpeed * (boss ? 10 : 1)});
}

// Reads the heroine's position when the wait is over, so the ball lands 2.5 to 5 away from where
// she is by then, not from where the play began.
void MonsterShots::DropStrayFireBall() {
    const Vec3 heading = Yawed(kForward, static_cast<float>(KXUtil::RandomRange(0, 360)));
    DropFireBall(true, monster_.m_pPCActor->GetPosition() + heading * KXUtil::RandomRange(2.5f, 5.f));
}

// Places the arrow 1.3 ahead of the monster and one unit up. No speed is set here; Shoot adds it
// on release.
Shot MonsterShots::ChargedArrow(Vec3 direction) const {
    return {.vPos = monster_.GetPosition() + kUp + direction * 1.3f,
            .vDirection = direction,
            .qvAction = monster_.GetAction()};
}

void MonsterShots::Shoot(Vec3 target) {
    // The base for every case below: start, direction and speed come from the monster's action,
    // and a case replaces just what differs.
    const Shot shot = monster_.GetAction()->AimedShot(target);
    const float distance = glm::distance(shot.vPos, target);
    switch (monster_.m_eMonster) {
        case SkeletonProArcher:
        case SkeletonProArcher3:
        case SkeletonProArcherBoss: ShootProArrow(shot); break;
        case SkeletonProArcher2:
            // Needs the arrow that Prepare made in this play. It leaves along the monster's
            // present facing, which may differ from the direction to the heroine that it was given
            // in Prepare.
            pWeapon->SetStartPosition(AtSpeed(ChargedArrow(Forward()), shot.fSpeed));
            // Emptying pWeapon hands the arrow over to its flight; a later Abandon would otherwise
            // hide it in mid-air.
            std::exchange(pWeapon, nullptr)->WaitTimeOff(1);
            break;
        case SkeletonGruntBoss:
        case SkeletonGrunt2: {
            // The aim is turned by a random angle over the full circle, so the target has no say
            // in where this goes. The start moves one step out along the same direction, at height
            // 0.5.
            const Vec3 direction = Yawed(shot.vDirection, static_cast<float>(KXUtil::RandomRange(0, 359)));
            Fire(eWeapon::Projectile3,
                 AtSpeed(From(Along(shot, direction), WithY(monster_.GetPosition() + direction, 0.5f)), 6.5f));
            break;
        }
        case ZombieSnapper: Fire(eWeapon::Poison, Seeking(shot, 0.7f)); break;
        case Skeleton_Boss:
        case Chapter3SkeletonKingBoss: Fire(eWeapon::Slash, shot); break;
        case OneEyedBat: Fire(eWeapon::Laserbeam4, shot); break;
        case ZombieKing:
        case Chapter3ZombieKingBoss: ShootAsZombieKing(shot); break;
        case SkeletonMage: Fire(eWeapon::IceMissileOBJ, Along(shot, BoneHeading())); break;
        case BossSkeletonWarrior: Fire(eWeapon::IceMissileOBJ, Seeking(Along(shot, BoneHeading()), 0.7f)); break;
        case BossSkeletonMage:
        case Chapter3SkeletonMageBoss:
        case OwlBoss: ShootAsMageBoss(shot); break;
        case SkeletonFireMage:
        case Chapter3DragonBoss2: BreatheFlame(shot); break;
        case ZombieMurderer: Fire(eWeapon::Knife, Bouncing(shot, 1)); break;
        case ZombieMurdererBoss:
        case Chapter3ZombieMurdereBoss: ThrowKnives(shot); break;
        case Knight: FireTrident(eWeapon::Sword, shot, 90); break;
        case Griffin: Fire(eWeapon::NukeBlueOBJ, Along(shot, KXMath::GetDirection(shot.vPos, target, false))); break;
        case SkeletonMageBook:
        case SkeletonMageBookBoss: SendTornados(shot); break;
        case TreasureChestRanger:
            for (int i = 0; i < 3; ++i) {
                // Each head starts just in front of the chest, 0.3 up, and scatters from the same
                // aim on its own.
                const Vec3 lid = monster_.GetPosition() + Vec3(0, 0.3f, 0) + Forward();
                Fire(eWeapon::head_statue_gold, AtSpeed(From(Along(shot, Scattered(shot.vDirection, 90)), lid), 1.5f));
            }
            break;
        case Chapter3SiegeBoss: ShootAsSiegeBoss(shot, distance); break;
        // Kinds without a case end up here, among them those whose fire balls already fell in
        // Prepare; LobShell then does nothing for them.
        default: LobShell(shot, distance);
    }
}

// The plain archer, and the boss in Attck, shoot along the body's facing from 0.5 above the ground
// position, with 2 and 5 rebounds. The other archer, and the boss in its other states, follow the
// bone's heading without added rebounds; the boss then uses speed 6.5.
void MonsterShots::ShootProArrow(Shot shot) const {
    const bool boss = monster_.m_eMonster == SkeletonProArcherBoss;
    if (monster_.m_eMonster == SkeletonProArcher || (boss && state_ == eAction::Attck)) {
        shot = Bouncing(From(Along(shot, Forward()), monster_.GetPosition() + Vec3(0, 0.5f, 0)), boss ? 5 : 2);
    } else {
        shot = AtSpeed(Along(shot, BoneHeading()), boss ? 6.5f : shot.fSpeed);
    }
    Fire(eWeapon::ProArrow, shot);
}

void MonsterShots::ShootAsZombieKing(Shot shot) const {
    if (state_ == eAction::Attck)
        Fire(eWeapon::IceAttackSkill, From(shot, WithY(shot.vPos, kStandingHeight)))->WaitTimeOff(0.5f);
    if (state_ == eAction::Attck2) FireTrident(eWeapon::Laserbeam4, shot, 0);
}

// In a series each call sends one scattered ice missile. Otherwise a single call throws four bombs
// that rebound up to four times.
void MonsterShots::ShootAsMageBoss(Shot shot) const {
    if (series_) {
        Fire(eWeapon::IceMissileOBJ, Along(shot, Scattered(shot.vDirection, 70)));
        return;
    }
    shot.qRotate = Facing(shot.vDirection);
    for (int i = 0; i < 4; ++i) {
        // Scatters from the previous bomb's heading, not from the aim, so the four can wander
        // further apart than one scatter allows. The speed does not shrink in the same way: each
        // bomb gets 0.6 of the unchanged base, so 10 gives 6 four times.
        shot.vDirection = Scattered(shot.vDirection, 30);
        Fire(eWeapon::Bomb01Red, Bouncing(AtSpeed(shot, shot.fSpeed * 0.6f), 4));
    }
}

// A series sends one seeking knife per call, and the Chapter 3 kind's may pass through one target.
// Outside a series the count, 3 or 6, is both the number of knives and the rebounds of each.
void MonsterShots::ThrowKnives(Shot shot) const {
    const bool champion = monster_.m_eMonster == Chapter3ZombieMurdereBoss;
    if (series_) {
        shot.iPassThroughShot = champion ? 1 : 0;
        Fire(eWeapon::Knife, Seeking(shot, 0.8f));
        return;
    }
    const int count = champion ? 6 : 3;
    for (int i = 0; i < count; ++i) {
        // The turns add up because the direction is written back: the first three knives leave at
        // 0, 90 and 270 degrees from the aim.
        shot.vDirection = Yawed(shot.vDirection, 90.f * i);
        Fire(eWeapon::Knife, Bouncing(shot, count));
    }
}

// The book boss sends its ring in Attck2 alone; in Attck its fire balls from Prepare are the whole
// attack, and this fires nothing.
void MonsterShots::SendTornados(Shot shot) const {
    shot = Seeking(From(shot, WithY(shot.vPos, 0.2f)), 4);
    if (monster_.m_eMonster == SkeletonMageBook) {
        Fire(eWeapon::BasicTornado, shot);
    } else if (state_ == eAction::Attck2) {
        // Eighteen steps of 20 degrees close the circle, starting from the world's forward, not
        // the aim. Each tornado still seeks.
        for (int i = 0; i < 18; ++i) Fire(eWeapon::BasicTornado, Along(shot, Yawed(kForward, 20.f * i)));
    }
}

// The flame is parented to the bone, so it can follow the monster. The fire mage's is kept in
// pWeapon for EndPlay to hide; the dragon's is given its own time of 3.3 and is not kept.
void MonsterShots::BreatheFlame(Shot shot) {
    shot.trParent = monster_.m_trArrowCrateBone;
    if (monster_.m_eMonster == SkeletonFireMage) {
        shot.qRotate = Facing(shot.vDirection);
        pWeapon = Fire(eWeapon::FlamethrowerPointyRed, Along(shot, shot.trParent->Forward()));
    } else {
        Fire(eWeapon::FlamethrowerPointyRed2, Along(shot, Yawed(Forward(), 30)))->WaitTimeOff(3.3f);
    }
}

/// The kinds that lob; any other has only its behaviour's own shot.
void MonsterShots::LobShell(Shot shot, float distance) const {
    // Misses on purpose, in both heading and range: with a distance of 10 and a farthest of 1.3,
    // the shell lands 8 to 13 away.
    const auto lobAstray = [&](eWeapon kind, int spread, float farthest, float height) {
        const Vec3 direction = Scattered(shot.vDirection, spread);
        Lob(kind, Along(shot, direction), distance * KXUtil::RandomRange(0.8f, farthest), height);
    };
    switch (monster_.m_eMonster) {
        case ZombieFattyDisgorge: Lob(eWeapon::PoisonBall01, shot, distance, 3); break;
        case ZombieFattyBoss:
            Lob(eWeapon::PoisonBall01, shot, distance, 3);
            lobAstray(eWeapon::PoisonBall01, 45, 1.3f, 3);
            break;
        case StopSiegeEngine:
        case SiegeEngineOneShot: Lob(eWeapon::ParabolaNukeBlueOBJ, shot, distance, 3); break;
        case SiegeEngineMultiShot: lobAstray(eWeapon::ParabolaGrenadeBlueOBJ, 10, 1.2f, 2); break;
        case StopSiegeEngineMultiShot: lobAstray(eWeapon::ParabolaGrenadeRedOBJ, 10, 1.2f, 2); break;
        case ScarecrowBoss: Lob(eWeapon::BlackHoleBlue, shot, distance, 3); break;
        default: break;
    }
}

// A series sends one scattered black hole per call; otherwise one call lobs all the mines.
void MonsterShots::ShootAsSiegeBoss(Shot shot, float distance) const {
    constexpr int kMines = 20;
    const Vec3 aim = shot.vDirection;
    if (series_) {
        Fire(eWeapon::BlackHoleBlue, Along(shot, Scattered(aim, 60)));
        return;
    }
    shot.qRotate = Facing(aim);
    for (int i = 1; i <= kMines; ++i) {
        // Nineteen mines scatter and the last keeps the true aim. Its range is still drawn like
        // the others', so at a distance of 10 it comes down anywhere from 4 to 15 along that line.
        shot.vDirection = i < kMines ? Scattered(aim, 90) : aim;
        Lob(eWeapon::ProtonExplosionPinkOBJ, shot, distance * KXUtil::RandomRange(0.4f, 1.5f), 3);
    }
}

// Checks that the flame still belongs to this monster before hiding it, since pWeapon keeps
// pointing at it after it has ended.
void MonsterShots::EndPlay() {
    // The flame may have burnt out, and been handed to another mage since.
    if (monster_.m_eMonster == SkeletonFireMage && pWeapon && pWeapon->GetMobActor() == Ref(monster_)) pWeapon->Hide();
}

// Can be called repeatedly: the first call empties pWeapon, and with nothing held it does nothing.
void MonsterShots::Abandon() {
    if (monster_.m_eMonster == SkeletonProArcher2 && pWeapon) std::exchange(pWeapon, nullptr)->Hide();
}

}  // namespace ql
