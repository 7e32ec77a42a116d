/*
 * Carries out a teleport in two states that share one target by reference. The first picks the
 * point and shows a warning there; the end of its clip changes to `Attck2`, whose entry moves the
 * monster and whose end leads to `Walk`. `Attck2` only reads the target, so the other state has to
 * come first.
 */
#include "monsters/states/Chapter3SkeletonMageBookBossTeleportAction.h"

#include "actors/Effects.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace ql {

Chapter3SkeletonMageBookBossTeleportAction::Chapter3SkeletonMageBookBossTeleportAction(const StateSetup& setup,
                                                                                       Options options)
    : MonsterState(setup),
      go_teleporteffect(options.teleporteffect),
      tf_TeleportParent(Scenes::Find("TeleportPos")),
      target_(options.target) {
    // Failing at setup spares `NearestPoint` a check of its own.
    if (!tf_TeleportParent) throw std::runtime_error("the teleporting boss's hall has no TeleportPos");
}

void Chapter3SkeletonMageBookBossTeleportAction::OnEnter(eAction state, int) {
    // Only x and z come from the target; the monster keeps its height.
    if (state == eAction::Attck2) return Monster().Owner().SetPosition(WithY(target_, Position().y));
    target_ = NearestPoint();
    ShowEffect("Monster/Effect/WarningEffect", {.at = WithY(target_, 0.15f), .life = 4});
}

// The middle of the hall counts as the first point.
Vec3 Chapter3SkeletonMageBookBossTeleportAction::NearestPoint() const {
    const Vec3 heroine = HeroinePosition();
    Vec3 nearest;
    for (const Ref<Object> point : tf_TeleportParent->Children()) {
        // The test is strict, so a tie keeps the earlier point. With the heroine at (4, 0, 0), a
        // point at (6, 0, 0) beats the middle by 2 to 4, while one at (8, 0, 0) only equals it and
        // loses.
        if (glm::distance(point->Position(), heroine) < glm::distance(nearest, heroine)) nearest = point->Position();
    }
    return nearest;
}

void Chapter3SkeletonMageBookBossTeleportAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    if (state == eAction::Attck2) return ChangeTo(eAction::Walk);
    ChangeTo(eAction::Attck2);
    if (!go_teleporteffect) return;
    // Both waits count from here, so the effect shows for 3 seconds less one frame.
    Single::Coroutine()->WaitTime(Bind(go_teleporteffect, &Object::SetActive, true), Time::Delta());
    Single::Coroutine()->WaitTime(Bind(go_teleporteffect, &Object::SetActive, false), 3);
}

}  // namespace ql
