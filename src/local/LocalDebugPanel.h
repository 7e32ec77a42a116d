#pragma once

#include "platform/services/DebugPanel.h"

namespace ql {

class Object;

/// The debug panel. A game started with --debug shows its trigger whatever the game asks, and no other does.
class LocalDebugPanel : public DebugPanel, public Tracked {
public:
    void SetOptions(std::vector<DebugOption> options) override { options_ = std::move(options); }
    void SetTriggerEnabled(bool enabled) override;

    void Open();
    /// Throws when there is no such option.
    void Run(const std::string& option) const;

private:
    std::vector<DebugOption> options_;
    Ref<Object> trigger_;
};

}  // namespace ql
