#pragma once

#include <string>

#include "platform/core/Action.h"

namespace ql {

// How the server's client talks to the player: through the busy overlay and the shared popup.

void SetBusy(bool busy);
bool IsBusy();
void ShowNotice(const std::string& message, Action ok = {}, Action cancel = {});
/// Both buttons quit. The busy overlay goes, or its time-out would replace the message.
void ShowFatalNotice(const std::string& message);

}  // namespace ql
