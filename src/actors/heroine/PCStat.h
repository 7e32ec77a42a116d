#pragma once

#include "platform/scene/Component.h"

namespace ql {

class PCAction;

/// A place for state that belongs beside the heroine's machine; she has none so far.
class PCStat : public Component {
public:
    void init(PCAction*) {}
};

}  // namespace ql
