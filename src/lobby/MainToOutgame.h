#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// The root of the lobby's scene.
class MainToOutgame : public Component {
    void OnCreated() override;
};

}  // namespace ql
