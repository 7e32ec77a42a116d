/*
 * Opens the debug options from a trigger, or runs one of them by its name.
 */
#include "local/LocalDebugPanel.h"

#include <algorithm>
#include <stdexcept>

#include "local/screens/DebugView.h"
#include "platform/device/Device.h"

namespace ql {

void LocalDebugPanel::SetTriggerEnabled(bool) {
    // The trigger is made once, and only on a debug device; the argument plays no part.
    if (Device::Current().debug && !trigger_) trigger_ = DebugView::CreateTrigger(Bind(this, &LocalDebugPanel::Open));
}

void LocalDebugPanel::Open() {
    DebugView::Open(options_);
}

void LocalDebugPanel::Run(const std::string& option) const {
    const auto found = std::ranges::find(options_, option, &DebugOption::name);
    if (found == options_.end()) throw std::invalid_argument("there is no debug option \"" + option + '"');
    // Reached only for a listed name, as others throw.
    found->run();
}

}  // namespace ql
