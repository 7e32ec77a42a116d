#pragma once

#include "platform/core/Node.h"
#include "platform/scene/Object.h"

namespace ql {

class Driver;

/// Builds a description with only its models, clips and effects, so that it needs no game around it. Takes a frame.
Ref<Object> BuildLooks(Driver& driver, const Node& description, Object& parent);

}  // namespace ql
