#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/TouchListener.h"

namespace ql {

/// Brings its object to the middle of the scroll view around it when it is clicked.
class CenterOnClick : public Component, public TouchListener {
public:
    /// Switches on the `CenterOnChild` above, and has it centre this object.
    void OnClick() override;
};

}  // namespace ql
