#pragma once

#include "platform/core/Enum.h"

namespace ql {

/// How a change gathers and loses speed. `Back` overshoots its end a little; `Bounce` lands on it like a ball.
QL_ENUM(Ease, Linear, In, Out, InOut, Back, Bounce);

/// How far the change has come when the share `t` of its time has passed.
float Eased(Ease ease, float t);

}  // namespace ql
