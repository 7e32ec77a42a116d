#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Scenes.h"

namespace ql {

/// The three main scenes; `Outgame` is the lobby.
QL_ENUM(eScene, Splash, Outgame, InGame);

inline void LoadScene(eScene scene) {
    Scenes::Load(EnumName(scene));
}

}  // namespace ql
