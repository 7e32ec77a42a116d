/*
 * Keeps a share from 0 to 1 and hands it to the foreground sprite as its fill.
 */
#include "platform/ui/widgets/Slider.h"

#include "platform/scene/Members.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

QL_COMPONENT(Slider);

void Slider::Describe(Members& members) {
    QL_FIELDS(value_, foreground, background);
}

void Slider::SetValue(float value) {
    // The comparison is false for NaN, which therefore becomes 0.
    value_ = value > 0 ? Clamp01(value) : 0;
    if (foreground) foreground->SetFill(value_);
}

}  // namespace ql
