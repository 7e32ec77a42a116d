/*
 * Turns a grid of floor cells into a delayed area attack. Entering the state draws the safe cells,
 * then puts a ring on each other cell and books its strike for 1.7 seconds later. The strikes are
 * timed by the coroutine runner and not by the clip, whose end only changes the state.
 */
#include "monsters/states/BoxAttackAction.h"

#include "actors/Effects.h"
#include "actors/weapons/WeaponActor.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/KXUtil.h"
#include "framework/Single.h"

namespace ql {
namespace {

constexpr float kCellSize = 3;
constexpr float kWarningSeconds = 1.7f;

}  // namespace

void BoxAttackAction::OnEnter(eAction, int) {
    const std::vector<glm::ivec2> safe = DrawSafeCells();
    for (int column = 0; column < options_.vSize.x; ++column) {
        for (int row = 0; row < options_.vSize.y; ++row) {
            if (std::ranges::count(safe, glm::ivec2(column, row))) continue;
            // Columns step by 3 along x and rows by -3 along z, so cell (2, 1) lies at `vCenter` +
            // (6, 0.25, -3).
            Mark(options_.vCenter + Vec3(kCellSize * column, 0.25f, -kCellSize * row));
        }
    }
}

// The far corner is safe when it comes up, but doesn't use up a draw.
std::vector<glm::ivec2> BoxAttackAction::DrawSafeCells() const {
    std::vector<glm::ivec2> safe;
    // In a grid of one cell each draw would be (0, 0), which doesn't count, and the loop would
    // never end.
    const bool hasOtherCells = options_.vSize.x * options_.vSize.y > 1;
    for (int drawn = 0; hasOtherCells && drawn < options_.iPassCount;) {
        const int column = KXUtil::RandomRange(0, options_.vSize.x - 1);
        const int row = KXUtil::RandomRange(0, options_.vSize.y - 1);
        safe.emplace_back(column, row);
        // A repeated cell does count. With `iPassCount` 3, the draws (1, 0), (0, 0), (1, 0), (2,
        // 1) end the loop and leave three different cells safe.
        if (column != 0 || row != 0) ++drawn;
    }
    return safe;
}

void BoxAttackAction::Mark(Vec3 point) {
    const Ref<Object> ring = ShowEffect("Effect/FireBallTargetRing3", {.at = WithY(point, 0.5f), .life = 2.5f});
    ring->SetLocalScale(ring->LocalScale() * 1.2f);
    Single::Coroutine()->WaitTime(Bind(this, &BoxAttackAction::Strike, point), kWarningSeconds);
}

void BoxAttackAction::Strike(Vec3 point) const {
    Fire(eWeapon::IronSkill, {.vPos = point, .vDirection = Forward(), .qvAction = m_QVAction})->WaitTimeOff(1.7f, 0.3f);
}

void BoxAttackAction::OnEndAnim(eAction, int) {
    ChangeTo(options_.eNext);
}

}  // namespace ql
