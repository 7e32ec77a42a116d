#pragma once

#include <string>

#include "platform/services/BackEnd.h"

namespace ql {

// How the server's client talks to the player: through the busy overlay and the shared popup.

void SetBusy(bool busy);
bool IsBusy();
/// Both buttons quit. The busy overlay goes, or its time-out would replace the message.
void ShowFatalNotice(const std::string& message);
/// Ends the game with that heading over the service's report.
BackEnd::OnError FatalFailure(std::string heading);

}  // namespace ql
