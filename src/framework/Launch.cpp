/*
 * Registers the start-up hooks before asking for the splash scene, so that they are in place when
 * the first load finishes.
 */
#include "framework/Launch.h"

#include "framework/ErrorLogHookManager.h"
#include "framework/OptionManager.h"
#include "framework/screens/SoundManager.h"
#include "platform/scene/Scenes.h"
#include "server/eScene.h"

namespace ql {

void LaunchGame() {
    Scenes::AfterFirstLoad(&SoundManager::OnRuntimeMethodLoad);
    Scenes::AfterFirstLoad(&ErrorLogHookManager::OnRuntimeMethodLoad);
    Scenes::AfterFirstLoad(&OptionManager::OnRuntimeMethodLoad);
    LoadScene(eScene::Splash);
}

}  // namespace ql
