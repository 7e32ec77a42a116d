#pragma once

#include <vector>

#include "platform/core/Ease.h"
#include "platform/core/Node.h"

namespace ql {

/// A value that changes over time: `{0: a, 0.4 Out: b, 1: c}`, or one constant value. An ease names the way to its key.
template <class T>
class Keyframes {
public:
    struct Key {
        float time;
        Ease ease;
        T value;
    };

    Keyframes() = default;
    Keyframes(const Node& node, Ease usualEase);

    bool IsEmpty() const { return keys.empty(); }
    /// Holds the first and last values beyond their times; zero when there are no keys.
    T At(float time) const;

    std::vector<Key> keys;
};

extern template class Keyframes<float>;
extern template class Keyframes<Vec3>;

/// A number over time, straight between its keys unless they say otherwise.
using Curve = Keyframes<float>;

void ReadValue(const Node& node, Curve& curve);

}  // namespace ql
