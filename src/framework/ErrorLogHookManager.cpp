#include "framework/ErrorLogHookManager.h"

#include "framework/screens/NetLoading.h"
#include "framework/screens/PopupManager.h"
#include "platform/scene/App.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(LogManager);

void ErrorLogHookManager::OnRuntimeMethodLoad() {
    Object::Create("ErrorLogHookManager")->Add<ErrorLogHookManager>();
}

void ErrorLogHookManager::OnEnabled() {
    Log::AddListener(Bind(this, &ErrorLogHookManager::HandleLog));
}

void ErrorLogHookManager::OnDisabled() {
    Log::RemoveListener(Bind(this, &ErrorLogHookManager::HandleLog));
}

void ErrorLogHookManager::HandleLog(LogLevel type, const std::string&) {
    if (type < LogLevel::Error || App::IsQuitting()) return;
    ShowPopup("Unknown error!!\nRestart app plz.", &App::Quit, &App::Quit);
    // The overlay's time-out would replace the message with one that doesn't quit.
    NetLoading::Instance()->Set_Active(false);
}

}  // namespace ql
