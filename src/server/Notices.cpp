/*
 * Routes the server client's waiting and failures through the busy overlay and the shared popup.
 * The overlay itself is read as the busy state, so there is no second flag to keep in step.
 */
#include "server/Notices.h"

#include "framework/screens/NetLoading.h"
#include "framework/screens/PopupManager.h"
#include "platform/scene/App.h"

namespace ql {

void SetBusy(bool busy) {
    NetLoading::Instance()->Set_Active(busy);
}

bool IsBusy() {
    return NetLoading::Instance()->Owner().IsActive();
}

void ShowFatalNotice(const std::string& message) {
    SetBusy(false);
    ShowPopup(message, &App::Quit, &App::Quit);
}

BackEnd::OnError FatalFailure(std::string heading) {
    return [heading](const ServiceError& error) { ShowFatalNotice(heading + "\n\n" + error.Report()); };
}

}  // namespace ql
