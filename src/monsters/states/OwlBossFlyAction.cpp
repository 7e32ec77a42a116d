#include "monsters/states/OwlBossFlyAction.h"

#include "framework/KXUtil.h"
#include "platform/core/Time.h"

namespace ql {
namespace {

struct Pass {
    Vec3 from, to;
    /// The share of the way that it flies in a second.
    float pace;
    Vec3 looksAt;
    /// The shares of the way at which bombs fall.
    std::vector<float> bombs;
};

const std::vector<Pass> kPasses{
    {{-25, 0, 0}, {25, 0, 0}, 0.1f, {1, 0, 0}, {0.425f, 0.475f, 0.525f, 0.575f}},
    {{0, 0, 25}, {0, 0, -30}, 0.1f, {0, 0, -30}, {0.4f, 0.45f, 0.5f, 0.55f}},
    {{0, 0, -30}, {0, 0, 6}, 0.3f, {0, 0, 6}, {0.7f, 0.75f, 0.8f, 0.85f, 0.9f}},
};
constexpr float kDropHeight = 2;
constexpr float kBombFlightSeconds = 1;

}  // namespace

OwlBossFlyAction::OwlBossFlyAction(const StateSetup& setup)
    : MonsterState(setup), go_Attack(RequiredChild("OwlBossBomb")) {}

void OwlBossFlyAction::OnEnter(eAction state, int iFrame) {
    MonsterState::OnEnter(state, iFrame);
    Initiate(0);
}

void OwlBossFlyAction::Initiate(int count) {
    Count = count;
    t = 0;
    arr_EnableAttack = {};
}

void OwlBossFlyAction::OnFixedUpdate(eAction) {
    const Pass& pass = kPasses.at(Count);
    t += Time::kFixedStep * pass.pace;
    Monster().Owner().LookAt(pass.looksAt);
    Monster().Owner().SetPosition(Lerp(pass.from, pass.to, t));
    if (t >= 1) return Count + 1 < std::ssize(kPasses) ? Initiate(Count + 1) : ChangeTo(eAction::Idle);

    const int due = std::ranges::lower_bound(pass.bombs, t) - pass.bombs.begin();
    if (due > 0) Make_Attack(due - 1);
}

// A bomb sets out from its parent, and leaves it to do so.
void OwlBossFlyAction::Make_Attack(int index) {
    if (std::exchange(arr_EnableAttack.at(index), true)) return;
    const Ref<Object> holder = Object::Create("Temp");
    holder->SetPosition(Position() + kUp * kDropHeight);
    KXUtil::Get_Clone(*go_Attack, holder)->SetActive(true);
    holder->Destroy(kBombFlightSeconds);
}

}  // namespace ql
