#pragma once

#include "platform/ui/widgets/Label.h"

namespace ql {

/// Writes a label, and the twin that a template may put behind it.
inline void SetTwinText(Ref<Label> label, Ref<Label> twin, const std::string& text) {
    label->SetText(text);
    if (twin) twin->SetText(text);
}

}  // namespace ql
