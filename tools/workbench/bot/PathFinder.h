#pragma once

#include <functional>
#include <map>
#include <optional>

#include "workbench/bot/Sight.h"

namespace ql {

/// Finds the way across a room's floor, round its walls and, where it can, its traps.
class PathFinder {
public:
    /// The next place to head for on the shortest way to one where `isGoal` holds; none when there is no way.
    std::optional<Vec2> NextStop(Vec2 from, const std::function<bool(Vec2)>& isGoal,
                                 const std::vector<Hazard>& hazards);
    /// For when walls may have moved.
    void Forget() { blocked_.clear(); }

private:
    using Cell = std::pair<int, int>;

    bool IsBlocked(Cell cell);

    std::map<Cell, bool> blocked_;
};

/// How far the heroine can run straight that way before a wall stops her, up to `limit`.
float FreeRun(Vec2 from, Vec2 direction, float limit);
bool CanRun(Vec2 from, Vec2 to);
bool IsByOuterWall(Vec2 place);
/// Whether no inner wall would stop a shot between the two.
bool HasClearShot(Vec2 from, Vec3 target);

}  // namespace ql
