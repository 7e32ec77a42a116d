#pragma once

#include <optional>

#include "platform/core/Node.h"
#include "platform/render/model/Shapes.h"

namespace ql {

/// The shape that a piece of a model names, if it names one. `flatten` is what a tube has unless it says otherwise.
std::optional<Shape> ReadShape(const Node& piece, float flatten);

}  // namespace ql
