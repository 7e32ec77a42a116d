/*
 * Answers the back key: ignores it under DontTouch or NetLoading, drops entries whose target is
 * dead, then runs the last action, or asks about quitting if none is left. Running an action
 * doesn't take it off the stack, so a handler that leaves its entry there gets the next press as
 * well.
 */
#include "framework/screens/BackKeyManager.h"

#include <algorithm>

#include "framework/KXUtil.h"
#include "framework/screens/DontTouch.h"
#include "framework/screens/NetLoading.h"
#include "framework/screens/PopupManager.h"
#include "platform/device/Input.h"
#include "platform/scene/App.h"
#include "platform/ui/text/Localization.h"

namespace ql {

Ref<BackKeyManager> BackKeyManager::Instance() {
    return KeptObject(_ins, "BackKeyManager");
}

void BackKeyManager::Add_BackKeyAction(Action _act) {
    // An action added again keeps its old place and doesn't move to the top.
    if (!std::ranges::count(list_action, _act)) list_action.push_back(std::move(_act));
}

void BackKeyManager::Del_BackKeyAction(bool _alldelete) {
    if (_alldelete) list_action.clear();
    if (!list_action.empty()) list_action.pop_back();
}

void BackKeyManager::OnUpdate() {
    if (!Input::BackKeyPressed()) return;
    if (DontTouch::Instance()->Owner().IsActive() || NetLoading::Instance()->Owner().IsActive()) return;
    // A screen that went with its scene can't pop its own entry, which would swallow the key for good.
    std::erase_if(list_action, [](const Action& action) { return action.IsTargetDead(); });
    if (list_action.empty()) return ShowPopup(Localize("QuitGame"), &App::Quit);
    list_action.back()();
}

}  // namespace ql
