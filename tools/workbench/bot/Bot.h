#pragma once

#include "workbench/bot/Footwork.h"

namespace ql {

class Driver;

/// Plays a run as a player would: it looks ten times a second, and acts by touch alone. It never pays for a revive.
class Bot {
public:
    explicit Bot(Driver& driver) : driver_(driver) {}

    /// Plays for that many seconds; false once the run's result is on the screen.
    bool Play(double seconds);
    /// Runs one frame.
    bool Step();
    /// Lifts the finger.
    void Rest() { Steer({}); }

    /// A digest of all that it has seen, which two runs share only if they went the same way.
    uint64_t Hash() const { return hash_; }

private:
    void Fight();
    /// Deals with whatever has opened over the fight.
    void Answer();
    void Steer(Vec2 direction);
    void Record(float value);

    Driver& driver_;
    Footwork footwork_;
    Ref<Tracked> room_;
    Vec2 heading_;
    int frame_ = 0;
    uint64_t hash_ = 14695981039346656037u;
};

}  // namespace ql
