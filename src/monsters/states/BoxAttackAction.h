#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Marks all cells of a grid on the floor but a few, and strikes them a little later.
class BoxAttackAction : public MonsterState {
public:
    struct Options {
        /// The first cell; columns go on to the right of it, and rows towards the near wall.
        Vec3 vCenter;
        /// Columns and rows.
        glm::ivec2 vSize;
        eAction eNext = eAction::None;
        /// How often a safe cell is drawn.
        int iPassCount = 0;
    };

    BoxAttackAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(options) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;

private:
    std::vector<glm::ivec2> DrawSafeCells() const;
    void Mark(Vec3 point);
    void Strike(Vec3 point) const;

    const Options options_;
};

}  // namespace ql
