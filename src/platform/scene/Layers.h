#pragma once

#include <cstdint>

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
int Read(const Node& nameOrNumber);

}  // namespace Layers
}  // namespace ql
