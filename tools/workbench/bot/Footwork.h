#pragma once

#include "workbench/bot/PathFinder.h"

namespace ql {

/// Decides, glance by glance, whether the heroine stands and shoots or runs, and where to.
class Footwork {
public:
    /// A direction on the floor, or zero to stand. `exit` is the portal, once it shows.
    Vec2 Decide(Vec2 heroine, std::optional<Vec2> exit);

    const Sight& Seen() const { return sight_; }

private:
    /// Where she would go if nothing were after her; zero to stand.
    Vec2 Errand(std::optional<Vec2> exit);
    bool IsGoodStand(Vec2 place) const;
    bool CanShootFrom(Vec2 place) const;
    std::optional<Vec2> WayOn();
    /// What running that far, then standing, would let her in for.
    float Danger(Vec2 direction, float distance) const;
    /// Seconds since a monster's bar last fell, or one of them came or went.
    float Stalemate() const;

    Sight sight_;
    PathFinder paths_;
    Vec2 heroine_;
    Vec2 heading_;
    float monsterHealth_ = -1;
    double progressAt_ = 0;
    double surveyedAt_ = 0;
};

}  // namespace ql
