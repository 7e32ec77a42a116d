#pragma once

#include <vector>

#include "local/screens/ServiceScreen.h"
#include "platform/services/DebugPanel.h"

namespace ql {

/// The debug panel's screen: a button for each option, which closes it and runs the option.
class DebugView : public ServiceScreen {
public:
    static void Open(const std::vector<DebugOption>& options);
    /// The small button that stays in a corner of every scene.
    static Ref<Object> CreateTrigger(Action onClick);

    void Describe(Members& members) override;

private:
    void AddButton(const DebugOption& option);
    void Choose(Action run);

    Ref<Object> list_;
    Ref<Object> buttonTemplate_;
};

}  // namespace ql
