#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace ql {

class Node;

/// One bit for each of the 32 layers.
using LayerMask = uint32_t;

/// Layers go by number, or by the names that config.yaml gives them. An unknown name is an error.
namespace Layers {

inline constexpr int kCount = 32;
/// Models on this layer draw among the widgets.
inline constexpr int kWidgets = 5;
inline constexpr LayerMask kAll = ~LayerMask{0};

constexpr LayerMask Bit(int layer) {
    return LayerMask{1} << (layer & (kCount - 1));
}
int Named(std::string_view name);
/// Looks the names up each time; keep the result in a static where that matters.
LayerMask MaskOf(std::initializer_list<std::string_view> names);
int Read(const Node& nameOrNumber);

}  // namespace Layers
}  // namespace ql
