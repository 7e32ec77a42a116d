/*
 * Reads keyframes from a map of times, or from a single value, and interpolates between them.
 */
#include "platform/animation/Keyframes.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace ql {

template <class T>
Keyframes<T>::Keyframes(const Node& node, Ease usualEase) {
    if (!node.IsMap()) {
        if (node) keys.push_back({0, usualEase, node.As<T>()});
        return;
    }
    for (const auto& [when, value] : node.Entries()) {
        const std::vector<std::string> words = Split(when, ' ');
        const float time = Node::Scalar(words[0], value).template As<float>();
        const Ease ease = words.size() > 1 ? Node::Scalar(words[1], value).template As<Ease>() : usualEase;
        keys.push_back({time, ease, value.template As<T>()});
    }
    // `At` does a binary search, so the keys must be in order of time.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

template <class T>
T Keyframes<T>::At(float time) const {
    if (keys.empty()) return T{};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == keys.end()) return last.value;
    // The next key is strictly later, so the divisor isn't zero. Linear keys of 10 at 0 and 20 at
    // 0.5 give 15 at 0.25.
    return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

// The template bodies are in this source, so another type needs a line of its own here.
template class Keyframes<float>;
template class Keyframes<Vec3>;

void ReadValue(const Node& node, Curve& curve) {
    curve = Curve(node, Ease::Linear);
}

}  // namespace ql
