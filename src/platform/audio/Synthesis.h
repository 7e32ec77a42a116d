#pragma once

#include <vector>

#include "platform/core/Node.h"

namespace ql {

inline constexpr int kSampleRate = 44100;

/// The mono samples of a recipe's layers (see docs/sound.md), scaled so that the loudest is at 1.
std::vector<float> Synthesise(const Node& layers);

}  // namespace ql
