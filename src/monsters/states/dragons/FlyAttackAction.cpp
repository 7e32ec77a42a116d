/*
 * Runs a number of passes, each a warning followed by a flight. `StartPass` draws a lane, puts the
 * dragon at its start and shows the beam; `OnFixedUpdate` then lets the wait run out, flies until
 * the pass time is up, and starts another pass or changes to `ComeBackFly`. The beam is made once,
 * reused by later passes and destroyed with the state.
 */
#include "monsters/states/dragons/FlyAttackAction.h"

#include "actors/Draws.h"
#include "actors/Effects.h"
#include "actors/hitboxes/LaserLine.h"
#include "platform/core/Time.h"

namespace ql {
namespace {

struct Lane {
    Vec3 start;
    float heading;
};

// Headings are yaws in degrees from `kForward`: lanes that start at z -50 fly along it at 0, and
// those at z 20 come back at 180.
const std::vector<Lane> kLanes{
    {{0, 0.3f, -50}, 0},
    {{-2.86f, 0.3f, -50}, 0},
    {{2.86f, 0.3f, -50}, 0},
    {{0, 0.3f, 20}, 180},
    {{-2.86f, 0.3f, 20}, 180},
    {{2.86f, 0.3f, 20}, 180},
    {{-10.9f, 0.3f, 14.59f}, 150},
    {{10.9f, 0.3f, 14.59f}, 210},
    {{20.86f, 0.3f, -48.59f}, 330},
    {{-20.86f, 0.3f, -48.59f}, 30},
};
constexpr float kWarningSeconds = 0.5f;
constexpr float kSpeed = 80;
/// The clip lifts the body back over the floor.
constexpr float kHeight = -4;

}  // namespace

FlyAttackAction::FlyAttackAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(options) {
    m_fTimeScale = options.fAniSpeed;
}

FlyAttackAction::~FlyAttackAction() {
    if (goEffect) goEffect->Destroy();
}

void FlyAttackAction::OnEnter(eAction state, int iFrame) {
    iCount = options_.iCount;
    MonsterState::OnEnter(state, iFrame);
    StartPass();
}

void FlyAttackAction::OnExit(eAction state, int iFrame) {
    MonsterState::OnExit(state, iFrame);
    // `OnEnter` has made the beam by way of `StartPass`, so it exists here.
    goEffect->SetActive(false);
}

void FlyAttackAction::StartPass() {
    bOneAttack = true;
    fMoveDelayTime = kWarningSeconds;
    fAccumNextAction = options_.fNextAction;
    const Lane& lane = RandomEntry(kLanes);
    heading_ = Yawed(kForward, lane.heading);
    Monster().Owner().SetPosition(lane.start);
    ShowWarning();
}

void FlyAttackAction::ShowWarning() {
    if (!goEffect) {
        goEffect = ShowEffect("Effect/EffectLaserbeam", {});
        LaserLine& beam = *goEffect->Get<LaserLine>();
        // Every lane starts outside the hall, whose wall would otherwise end the beam unseen.
        beam.bCollsion = false;
        // Twice the reach that `Fly` tests, which extends to both sides of the dragon.
        beam.fStartSize = 2 * Numbers().CollsionSize;
        beam.fEndSize = 0;
        beam.fMaxTIme = options_.fNextAction;
    }
    // Switched off before the move and on after it, so that the beam starts again on the new lane.
    goEffect->SetActive(false);
    goEffect->SetPosition(Position());
    goEffect->SetRotation(Facing(heading_));
    goEffect->SetActive(true);
}

void FlyAttackAction::OnFixedUpdate(eAction) {
    if (!RunsOut(fMoveDelayTime)) return;
    if (!RunsOut(fAccumNextAction)) return Fly();
    // Counted after the flight: an `iCount` of 3 goes to 2 and 1, which start further passes, and
    // then to 0, which ends them. Even a count of 0 flies one pass.
    if (--iCount > 0) return StartPass();
    ChangeTo(eAction::ComeBackFly);
}

void FlyAttackAction::Fly() {
    Monster().SetPosition(heading_ * kSpeed * Time::kFixedStep, true, false);
    SetHeight(kHeight);
    const bool reaches = KXMath::VectorLen(Position(), HeroinePosition(), true) <= Numbers().CollsionSize;
    // Reach is tested first, so `bOneAttack` is used up only by a hit. `StartPass` sets it again,
    // which allows one strike in each pass.
    if (reaches && Once(bOneAttack)) StrikeHeroine();
}

}  // namespace ql
