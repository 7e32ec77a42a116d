/*
 * Reads what an effect is painted with, turning a shape's name into its place in the list of
 * shapes. ShapeAtlas fills its cells from the same list in the same order, so this index finds the
 * picture.
 */
#include "platform/effects/Look.h"

#include <algorithm>

#include "platform/effects/ShapeAtlas.h"
#include "platform/scene/Members.h"

namespace ql {

EffectShape EffectShape::Named(const std::string& name, const Node& wantedBy) {
    const Node shapes = ShapeAtlas::Sources();
    const auto found = std::ranges::find(shapes.Entries(), name, &Node::Entry::first);
    if (found == shapes.Entries().end()) wantedBy.Fail("there is no effect shape called \"" + name + "\"");
    return {static_cast<int>(found - shapes.Entries().begin())};
}

void ReadValue(const Node& node, EffectShape& shape) {
    shape = EffectShape::Named(node.Text(), node);
}

void Look::Describe(Members& members) {
    QL_FIELDS(shape, color, additive, nearer, grow, alpha);
}

}  // namespace ql
