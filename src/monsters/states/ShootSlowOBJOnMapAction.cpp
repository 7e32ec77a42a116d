/*
 * Drops its effects on entry and returns to `Idle` when the clip ends. Each spot is drawn
 * separately around the origin, wherever the monster stands, so fields may overlap.
 */
#include "monsters/states/ShootSlowOBJOnMapAction.h"

#include "actors/Effects.h"
#include "framework/KXUtil.h"

namespace ql {

void ShootSlowOBJOnMapAction::OnEnter(eAction, int) {
    constexpr int kFields = 4;
    for (int i = 0; i < kFields; ++i) {
        const float x = KXUtil::RandomRange(-4.f, 4.f);
        const float z = KXUtil::RandomRange(-6.f, 6.f);
        ShowEffect("Effect/SlowOBJ", {.at = {x, 0.2f, z}});
    }
}

void ShootSlowOBJOnMapAction::OnEndAnim(eAction, int) {
    ChangeTo(eAction::Idle);
}

}  // namespace ql
