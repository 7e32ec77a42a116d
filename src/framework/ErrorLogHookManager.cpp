#include "framework/ErrorLogHookManager.h"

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
    if (type >= LogLevel::Error && !App::IsQuitting())
        ShowPopup("Unknown error!!\nRestart app plz.", &App::Quit, &App::Quit);
}

}  // namespace ql
