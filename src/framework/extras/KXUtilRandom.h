#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "framework/extras/KXUtilDiagnostics.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

/// Random vectors, orders and picks.
namespace ql::KXUtil {

bool RandomFalse(float p);
Vec3 RandomVector(float fMin, float fMax);
Vec3 RandomVector(float fMinX, float fMaxX, float fMinY, float fMaxY, float fMinZ, float fMaxZ);
/// The numbers from 0 to `_iCount` - 1, in a random order.
std::vector<int> RandomIndex(int _iCount);
/// Draws a thousand times at 30%, and gives the number of successes.
int TestRandomTrue();

/// A position, each as likely as its weight makes it. There must be at least one.
std::size_t RandomWeightedPosition(const std::vector<float>& weights);

template <class T>
std::optional<T> RandomN(const std::vector<T>& values) {
    if (values.empty()) return std::nullopt;
    return values.at(Random::Play().Index(std::ssize(values)));
}

template <class T>
std::string Listed(const std::vector<T>& items) {
    std::string text;
    for (const T& item : items) text += Localization::ToText(item) + ", ";
    return text;
}

/// Throws when the draw falls on a weight that has no value.
template <class T>
std::optional<T> RandomW(const std::vector<T>& values, const std::vector<float>& weights) {
    if (values.empty() || weights.empty()) return RandomN(values);
    const std::size_t index = RandomWeightedPosition(weights);
    if (index >= values.size()) {
        Assert(false, Format("KXUtil RandomW Error : values : {0}, weights : {1}, index : {2}, ", Listed(values),
                             Listed(weights), index));
    }
    return values[index];
}

/// As `RandomW`, but picks nothing when every weight is 0.
template <class T>
std::optional<T> RandomOneW(const std::vector<T>& values, const std::vector<float>& weights) {
    if (!weights.empty() && std::ranges::count(weights, 0.f) == std::ssize(weights)) return std::nullopt;
    return RandomW(values, weights);
}

template <class Map>
typename Map::key_type RandomKey(const Map& dic, typename Map::key_type defaultVal) {
    if (dic.empty()) return defaultVal;
    return std::next(dic.begin(), Random::Play().Index(std::ssize(dic)))->first;
}

}  // namespace ql::KXUtil
