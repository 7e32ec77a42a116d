/*
 * Builds vectors, shuffled orders and weighted picks on top of RandomRange and RandomTrue.
 * RandomWeightedPosition returns just a position, which the templates in the header turn into a
 * value.
 */
#include "framework/extras/KXUtilRandom.h"

#include <numeric>

#include "framework/KXUtil.h"

namespace ql::KXUtil {

bool RandomFalse(float p) {
    return RandomTrue(1 - p);
}

Vec3 RandomVector(float fMin, float fMax) {
    return RandomVector(fMin, fMax, fMin, fMax, fMin, fMax);
}

Vec3 RandomVector(float fMinX, float fMaxX, float fMinY, float fMaxY, float fMinZ, float fMaxZ) {
    return {RandomRange(fMinX, fMaxX), RandomRange(fMinY, fMaxY), RandomRange(fMinZ, fMaxZ)};
}

std::vector<int> RandomIndex(int _iCount) {
    // A negative count gives an empty order.
    std::vector<int> order(std::max(_iCount, 0));
    std::iota(order.begin(), order.end(), 0);
    // Each place swaps with itself or a later one, so places already settled aren't touched again.
    for (int i = 0; i < _iCount; ++i) std::swap(order.at(i), order.at(RandomRange(i, _iCount - 1)));
    return order;
}

int TestRandomTrue() {
    int successes = 0;
    for (int i = 0; i < 1000; ++i) successes += RandomTrue(0.3f);
    return successes;
}

std::size_t RandomWeightedPosition(const std::vector<float>& weights) {
    std::vector<float> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    // With no weights, at() throws.
    const float total = sums.at(sums.size() - 1);
    // Weights {1, 0, 3} give sums {1, 1, 4}. A draw of 0.5 picks position 0 and a draw of 1 picks
    // position 2, so the zero weight is passed over. A draw of 4 also picks 2, the first sum equal
    // to the total.
    const float draw = RandomRange(0.f, total);
    // A draw of exactly the total belongs to the last position that has any weight.
    const auto position = draw < total ? std::ranges::upper_bound(sums, draw) : std::ranges::find(sums, total);
    return position - sums.begin();
}

}  // namespace ql::KXUtil
