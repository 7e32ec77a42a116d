#pragma once

#include <cstdint>

namespace ql {

/// A small seeded generator whose draws are the same on every machine.
class Random {
public:
    explicit Random(uint64_t seed = 0) : state_(seed) {}

    /// The source of every draw that can change what happens.
    static Random& Play();
    /// The source for looks and sounds, so that drawing never changes a fight.
    static Random& Looks();

    uint64_t Bits();
    /// Uniform in [0, 1).
    float Unit();
    float Between(float min, float max);
    /// Uniform from `min` to `max`, both included.
    int Between(int min, int max);
    /// Uniform in [0, count); 0 when there is nothing to choose from.
    int Index(int count);

private:
    uint64_t state_;
};

}  // namespace ql
