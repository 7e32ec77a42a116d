/*
 * Lets a blueprint write short keys such as sprite or stretch in place of a component and one of
 * its fields. A key wraps its value in a node that names both, and stretch merges two such nodes
 * for the same Anchor. The keys are registered during static initialisation.
 */
#include "platform/scene/Blueprint.h"

namespace ql {
namespace {

Node Setting(const std::string& component, const std::string& field, const Node& value) {
    return Node::Map({{component, Node::Map({{field, value}}, value)}}, value);
}

/// One margin for all sides, or the left, top, right and bottom ones.
Node Stretch(const Node& value) {
    // The list [1, 2, 3, 4] gives stretchX [1, 3] and stretchY [2, 4], while a value that is no
    // list goes whole to both.
    if (value.IsList() && value.Items().size() != 4) value.Fail("expected [left, top, right, bottom]");
    const auto pair = [&](int a, int b) {
        return value.IsList() ? Node::List({value.Items()[a], value.Items()[b]}, value) : value;
    };
    return Setting("Anchor", "stretchX", pair(0, 2)).MergedWith(Setting("Anchor", "stretchY", pair(1, 3)));
}

QL_SHORTHAND(sprite, [](const Node& value) { return Setting("Sprite", "name", value); });
QL_SHORTHAND(label, [](const Node& value) { return Setting("Label", "key", value); });
QL_SHORTHAND(text, [](const Node& value) { return Setting("Label", "text", value); });
QL_SHORTHAND(font, [](const Node& value) { return Setting("Label", "fontSize", value); });
QL_SHORTHAND(click, [](const Node& value) { return Setting("Button", "onClick", value); });
QL_SHORTHAND(anchor, [](const Node& value) { return Setting("Anchor", "to", value); });
QL_SHORTHAND(stretch, Stretch);

// The flag is there so that its initialiser runs at start-up.
const bool kWidgetFields = [] {
    for (const char* field : {"size", "color", "pivot", "depth", "touch"}) {
        Blueprint::AddSharedField(field, {"Sprite", "Label", "Root", "Panel", "Widget"});
    }
    return true;
}();

}  // namespace
}  // namespace ql
