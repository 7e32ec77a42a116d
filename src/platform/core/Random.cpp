/*
 * Draws repeatable pseudo-random numbers: Bits advances the state and scrambles it, and the other
 * draws are derived from its result. Play and Looks hand out two shared generators with separate
 * states.
 */
#include "platform/core/Random.h"

#include <utility>

#include "platform/core/Global.h"

namespace ql {
namespace {

struct Sources {
    Random play;
    Random looks;
};

}  // namespace

Random& Random::Play() {
    return Global<Sources>().play;
}

Random& Random::Looks() {
    return Global<Sources>().looks;
}

// SplitMix64.
uint64_t Random::Bits() {
    uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

float Random::Unit() {
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return (Bits() >> 40) * 0x1p-24f;
}

float Random::Between(float min, float max) {
    return min + (max - min) * Unit();
}

int Random::Between(int min, int max) {
    if (max < min) std::swap(min, max);
    // For 3 to 5 the remainder by 3 adds 0, 1 or 2. The width is computed in 64 bits because it
    // can exceed an int.
    return static_cast<int>(min + Bits() % (int64_t{max} - min + 1));
}

int Random::Index(int count) {
    return count > 0 ? Between(0, count - 1) : 0;
}

}  // namespace ql
