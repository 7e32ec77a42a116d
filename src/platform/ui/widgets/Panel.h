#pragma once

#include "platform/ui/widgets/Widget.h"

namespace ql {

/// A group of widgets that may be cut to the panel's rectangle, for the eye and for touches.
class Panel : public Widget {
public:
    void Describe(Members& members) override;

    bool clips = false;
};

}  // namespace ql
