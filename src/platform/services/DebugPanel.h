#pragma once

#include <string>
#include <vector>

#include "platform/core/Action.h"

namespace ql {

struct DebugOption {
    std::string name;
    Action run;
};

/// Lists the game's debug options as buttons.
class DebugPanel {
public:
    virtual ~DebugPanel() = default;

    virtual void SetOptions(std::vector<DebugOption> options) = 0;
    /// The trigger is the on-screen button that opens the panel.
    virtual void SetTriggerEnabled(bool enabled) = 0;
};

}  // namespace ql
