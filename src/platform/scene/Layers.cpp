/*
 * Turns layer names into numbers by the `layers` table of the config.
 */
#include "platform/scene/Layers.h"

#include "platform/core/Assets.h"
#include "platform/core/Strings.h"

namespace ql::Layers {

int Named(std::string_view name) {
    return Assets::Config().At("layers").At(name).As<int>();
}

int Read(const Node& nameOrNumber) {
    const Node named = Assets::Config()["layers"][nameOrNumber.Text()];
    // A configured name wins over a number; text that is neither becomes -1 and fails the range
    // check.
    const int layer = TryParse<int>((named ? named : nameOrNumber).Text()).value_or(-1);
    if (layer < 0 || layer >= kCount) nameOrNumber.Fail("there is no layer \"" + nameOrNumber.Text() + '"');
    return layer;
}

}  // namespace ql::Layers
