#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace ql {

/// Turns every error on the log stream into the popup whose buttons both quit.
class ErrorLogHookManager : public Component {
public:
    static void OnRuntimeMethodLoad();

private:
    void OnCreated() override { Owner().KeepAcrossScenes(); }
    void OnEnabled() override;
    void OnDisabled() override;
    void HandleLog(LogLevel type, const std::string& logString);
};

/// Only keeps its object across scenes.
class LogManager : public Component {
    void OnCreated() override { Owner().KeepAcrossScenes(); }
};

}  // namespace ql
