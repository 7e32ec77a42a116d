/*
 * Finds ways through a room and tests straight runs and shots against its colliders. The search
 * spreads over a grid of square cells from the heroine's own, cheapest way first, and remembers
 * for each cell whether it is blocked. It hands back only the first cell of the way, so callers
 * ask again as she moves. Her first step is tested by a sweep from where she really stands, the
 * later ones by their cells.
 */
#include "workbench/bot/PathFinder.h"

#include <queue>

#include "actors/Actor.h"
#include "actors/Walls.h"
#include "framework/Single.h"

namespace ql {
namespace {

/// Half a cell of a room.
constexpr float kSpacing = 0.53f;
constexpr size_t kMostCells = 3000;
constexpr LayerMask kWalls = Layers::Bit(Layer::kCollider) | Layers::Bit(Layer::kInCollider);

// A place on the floor has the world's z as its y.
Vec3 Standing(Vec2 place) {
    return {place.x, kStandingHeight + 0.1f, place.y};
}

Vec2 CenterOf(std::pair<int, int> cell) {
    return Vec2(cell.first, cell.second) * kSpacing;
}

/// She walks over switches and into the exit, but round teleporters.
bool IsInTheWay(const Collider& collider) {
    const std::string& tag = collider.Owner().tag;
    return tag != "Open" && tag != "Close" && tag != "NextMap";
}

// Costs count in cells, so crossing one such cell is worth a detour of up to twelve straight
// steps. Only hazards that lie still count, as a moving one will be elsewhere by the time she
// arrives.
float Toll(Vec2 place, const std::vector<Hazard>& hazards) {
    const auto lies = [place](const Hazard& hazard) {
        return hazard.weight > 0.2f && hazard.velocity == Vec2(0) && hazard.Clearance(place) < 0.15f;
    };
    return std::ranges::any_of(hazards, lies) ? 12 : 0;
}

}  // namespace

bool PathFinder::IsBlocked(Cell cell) {
    const auto [entry, isNew] = blocked_.try_emplace(cell);
    // Physics is asked once per cell. A wall that opens later goes unnoticed until the remembered
    // cells are dropped.
    if (isNew) {
        entry->second = std::ranges::any_of(Physics::CollidersInSphere(Standing(CenterOf(cell)), 0.25f, kWalls),
                                            [](Ref<Collider> collider) { return IsInTheWay(*collider); });
    }
    return entry->second;
}

std::optional<Vec2> PathFinder::NextStop(Vec2 from, const std::function<bool(Vec2)>& isGoal,
                                         const std::vector<Hazard>& hazards) {
    // Rounds to the nearest centre: 1.3 / 0.53 is 2.45, so cell 2, whose centre is at 1.06.
    const Cell start(std::lround(from.x / kSpacing), std::lround(from.y / kSpacing));
    using Step = std::tuple<float, Cell, Cell>;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    std::map<Cell, Cell> cameFrom;
    open.emplace(0, start, start);
    // The limit ends a search whose goal can't be reached, as the grid itself has no edge.
    while (!open.empty() && cameFrom.size() < kMostCells) {
        auto [cost, cell, before] = open.top();
        open.pop();
        // A cell may be queued from several neighbours. The cheapest entry comes out first and
        // settles it; the rest are dropped here.
        if (!cameFrom.emplace(cell, before).second) continue;
        // Her own cell is never the goal, so an answer is always somewhere to go. From the goal,
        // the loop walks back to the cell entered straight from the start.
        if (cell != start && isGoal(CenterOf(cell))) {
            while (cameFrom.at(cell) != start) cell = cameFrom.at(cell);
            return CenterOf(cell);
        }
        cost += Toll(CenterOf(cell), hazards);
        for (int x = cell.first - 1; x <= cell.first + 1; ++x) {
            for (int z = cell.second - 1; z <= cell.second + 1; ++z) {
                if (cameFrom.contains({x, z}) || IsBlocked({x, z})) continue;
                // A diagonal step needs both cells beside it free, or she would catch on the
                // corner. Out of the start the sweep decides instead, since she is seldom at its
                // centre.
                const bool cutsCorner = cell != start && (IsBlocked({x, cell.second}) || IsBlocked({cell.first, z}));
                const Vec2 here = cell == start ? from : CenterOf(cell);
                if (cutsCorner || (cell == start && !CanRun(from, CenterOf({x, z})))) continue;
                // A straight step costs 1, a diagonal one about 1.41.
                open.emplace(cost + glm::distance(here, CenterOf({x, z})) / kSpacing, Cell(x, z), cell);
            }
        }
    }
    return std::nullopt;
}

float FreeRun(Vec2 from, Vec2 direction, float limit) {
    const Vec3 heading(direction.x, 0, direction.y);
    // Like her own test for walls, it starts a little behind her, so that one she is touching counts.
    constexpr float kBehind = 0.15f;
    const auto wall = Physics::SweepSphere(Standing(from) - heading * kBehind, 0.1f, heading, limit + kBehind, kWalls);
    const bool stops = wall && IsInTheWay(*wall->collider) && wall->collider->Owner().tag != "NextPortal";
    // Takes off the head start and a small gap: a wall hit after 1.2 leaves 1.0 to run.
    return stops ? std::max(wall->distance - kBehind - 0.05f, 0.f) : limit;
}

bool CanRun(Vec2 from, Vec2 to) {
    const float distance = glm::distance(from, to);
    // An unhindered run returns the limit itself, while a wall within reach always leaves less, so
    // the comparison needs no tolerance.
    return FreeRun(from, Normalized(to - from), distance) >= distance;
}

bool IsByOuterWall(Vec2 place) {
    // Only colliders without a tag count, and those on the kInCollider layer aren't looked at.
    return std::ranges::any_of(Physics::CollidersInSphere(Standing(place), 1.3f, Layers::Bit(Layer::kCollider)),
                               [](Ref<Collider> collider) { return collider->Owner().tag.empty(); });
}

bool HasClearShot(Vec2 from, Vec3 target) {
    return std::ranges::none_of(Single::Physics()->CheckRayAllInCollision(Standing(from), target), StopsShots);
}

}  // namespace ql
