/*
 * Gives each kind of weapon the state machine that runs it. For chooses the live state and its
 * options, but the machine has no states until WeaponInit adds them. Whatever the live state does,
 * it is filed under ArrowAttck, so the weapon can start any kind in the same way.
 */
#include "actors/weapons/WeaponAction.h"

#include "actors/weapons/ActiveOffAction.h"
#include "actors/weapons/AreaStates.h"
#include "actors/weapons/CollsionLineThrowAction.h"

namespace ql {
namespace {

/// The machine whose live state is a `Live`.
template <class Live>
class LiveAs : public WeaponAction {
public:
    explicit LiveAs(typename Live::Options options = {}) : options_(options) {}

    void WeaponInit(Animation* animation, WeaponActor* pActor) override {
        // The base comes first, since it runs init with the animation and the actor before a state
        // is added.
        WeaponAction::WeaponInit(animation, pActor);
        Add<Live>(eAction::ArrowAttck, "", options_);
    }

private:
    typename Live::Options options_;
};

using LineThrowAction = LiveAs<CollsionLineThrowAction>;
using FlameThrowerAction = LiveAs<BoxCollsionAction>;
using NowAttackAction = LiveAs<NowCollsionAction>;
using AngleNowAttackAction = LiveAs<AngleNowCollsionAction>;

// Without arguments, the machine's own default options apply.
template <class Machine>
std::unique_ptr<WeaponAction> Make(auto... options) {
    return std::make_unique<Machine>(options...);
}

}  // namespace

std::unique_ptr<WeaponAction> WeaponAction::For(eWeapon kind) {
    using Box = BoxCollsionAction::Options;
    using Flight = CollsionLineThrowAction::Options;
    switch (kind) {
        // Half a width of 0.5 makes a lane 1 wide and 4.5 long.
        case eWeapon::FlamethrowerPointyRed: return Make<FlameThrowerAction>(Box{.fX = 0.5f, .fZ = 4.5f});
        case eWeapon::Laserbeam4: return Make<FlameThrowerAction>(Box{.fX = 0.25f, .fZ = 50});
        case eWeapon::FlamethrowerPointyRed2: return Make<FlameThrowerAction>(Box{.fX = 0.8f, .fZ = 50});
        case eWeapon::FireNovaRed: return Make<NowAttackAction>();
        case eWeapon::IceAttackSkill:
            return Make<AngleNowAttackAction>(AngleNowCollsionAction::Options{.fAngle = 22.5f, .fLen = 9});
        // Half a second into the flight it has its full speed, but only 0.5 / 20, or 2.5 percent,
        // of its turning rate.
        case eWeapon::BasicTornado: return Make<LineThrowAction>(Flight{.fAcceleratio = 0.5f, .fTrunTime = 20});
        case eWeapon::FireBall: return Make<LineThrowAction>(Flight{.fDelay = 1});
        case eWeapon::FireBallBoss: return Make<LineThrowAction>(Flight{.fDelay = 0.7f});
        // With zero in each option, it flies at full speed from the first step.
        default: return Make<LineThrowAction>();
    }
}

void WeaponAction::WeaponInit(Animation* animation, WeaponActor* pActor) {
    init(animation, pActor, eAction::ArrowAttck);
    Add<ActiveOffAction>(eAction::ActiveOff);
}

}  // namespace ql
