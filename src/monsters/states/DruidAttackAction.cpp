#include "monsters/states/DruidAttackAction.h"

#include "actors/Effects.h"
#include "actors/hitboxes/MobWeaponCollision.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"
#include "platform/scene/Templates.h"

namespace ql {
namespace {

constexpr std::array<Vec3, 4> kOffsets{{{2.5f, 0.75f, 0}, {-2.5f, 0.75f, 0}, {0, 0.75f, 2.5f}, {0, 0.75f, -2.5f}}};
constexpr float kSecondsApart = 0.1f;
/// A type of hit box that stays where it is until it is sent off.
constexpr int kWaits = 3;

}  // namespace

DruidAttackAction::DruidAttackAction(const StateSetup& setup)
    : MonsterState(setup), go_Effect(Monster().Owner().Find("WaterBall")) {
    go_Effect->SetActive(false);
}

void DruidAttackAction::OnEnter(eAction state, int iFrame) {
    MonsterState::OnEnter(state, iFrame);
    Attack = false;
}

void DruidAttackAction::OnFixedUpdate(eAction) {
    if (ClipTime() <= 0.6f || std::exchange(Attack, true)) return;
    ShowEffect("Monster/Effect/WaterBallMark", {.at = HeroinePosition(), .life = 2.3f});
    Conjure(kOffsets.front());
    for (size_t i = 1; i < kOffsets.size(); ++i) {
        Single::Coroutine()->WaitTime(Bind(this, &DruidAttackAction::Conjure, kOffsets.at(i)), kSecondsApart * i);
    }
    Single::Coroutine()->WaitTime(Bind(this, &DruidAttackAction::Release), 1);
}

void DruidAttackAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(eAction::Idle);
}

Ref<MobWeaponCollision> DruidAttackAction::Make_Effect() const {
    const Ref<Object> ball = Templates::Clone(*go_Effect);
    ball->SetActive(true);
    const Ref<MobWeaponCollision> hitBox = ball->Get<MobWeaponCollision>();
    hitBox->m_MonsterActor = Monster();
    return hitBox;
}

void DruidAttackAction::Conjure(Vec3 offset) {
    list_effect.emplace_back(Make_Effect())->Set(kWaits, HeroinePosition() + offset, HeroinePosition(), false);
}

// The list is emptied here rather than at the entry: a druid who is provoked into casting again within the second
// would otherwise leave his first balls hanging for good.
void DruidAttackAction::Release() {
    for (const Ref<MobWeaponCollision> ball : std::exchange(list_effect, {})) {
        // One that was conjured inside a wall has burst already.
        if (ball) ball->Set(true);
    }
}

}  // namespace ql
