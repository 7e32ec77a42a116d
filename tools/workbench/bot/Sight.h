#pragma once

#include <deque>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace ql {

class Component;

/// The place on the floor below a point.
inline Vec2 OnFloor(Vec3 point) {
    return {point.x, point.z};
}

/// Somewhere not to be: all within `radius` of a stretch of floor, which may be moving.
struct Hazard {
    Vec2 from, to;
    float radius = 0;
    Vec2 velocity;
    /// How much it matters; 1 for a shot.
    float weight = 1;

    /// How far outside it a place will be in `seconds`; negative inside.
    float Clearance(Vec2 place, float seconds = 0) const;
};

/// What a player sees of a fight at a glance: where things are and how big, never what they are about to do. Speeds
/// come from comparing one glance with the one before. Like a player it needs a moment to take danger in, judges
/// it by eye, and now and then overlooks it.
class Sight {
public:
    void Look(Vec2 heroine);

    std::vector<Hazard> hazards;
    std::vector<Vec3> monsters;
    /// The sum of their HP bars.
    float monsterHealth = 0;
    /// The switches that open a door, and the mouths of teleporters.
    std::vector<Vec2> waysOn;

private:
    void LookAt(const Object& object);
    void Notice(Component& component);
    void Add(const Component& source, Hazard hazard);
    void TakeIn();

    /// The hazards of the last glances, oldest first.
    std::deque<std::vector<Hazard>> glances_;
    Random errors_{static_cast<uint64_t>(Time::StepCount())};
    int lapseLeft_ = 0;
    Vec2 heroine_;
    double lookedAt_ = 0;
    float elapsed_ = 0;
    std::vector<std::pair<Ref<const Component>, Vec2>> seen_, seenBefore_;
};

}  // namespace ql
