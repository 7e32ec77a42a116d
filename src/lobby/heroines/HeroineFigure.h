#pragma once

#include "platform/scene/Object.h"

namespace ql {

struct PlayerData;

/// Stands a heroine's looks, with no behaviour, among the widgets below `parent`, facing the player.
Ref<Object> BuildFigure(const PlayerData& heroine, Ref<Object> parent, float scale);

}  // namespace ql
