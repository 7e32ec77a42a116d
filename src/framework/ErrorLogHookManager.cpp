#include "framework/ErrorLogHookManager.h"

#include "framework/screens/NetLoading.h"
#include "framework/screens/PopupManager.h"
#include "platform/scene/App.h"
#include "platform/scene/Members.h"
#include "platform/storage/Database.h"
#include "platform/ui/text/Localization.h"

namespace ql {

namespace {

/// An exception is logged while it is being handled. One from the player's files is theirs to mend, so it is told.
std::string Advice() {
    try {
        if (std::current_exception()) throw;
    } catch (const StorageError&) {
        return "\n\n" + Localize("StorageFailed");
    } catch (...) {
    }
    return "";
}

}  // namespace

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
    ShowPopup("Unknown error!!\nRestart app plz." + Advice(), &App::Quit, &App::Quit);
    // The overlay's time-out would replace the message with one that doesn't quit.
    NetLoading::Instance()->Set_Active(false);
}

}  // namespace ql
