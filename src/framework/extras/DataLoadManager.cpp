/*
 * Creates its object on first demand and shows the sprite named by a path's stem: ui/coin.png
 * gives coin.
 */
#include "framework/extras/DataLoadManager.h"

#include <filesystem>

#include "platform/ui/widgets/Sprite.h"

namespace ql {

Ref<DataLoadManager> DataLoadManager::Instance() {
    if (!_ins) _ins = Object::Create("DataLoadManager")->Add<DataLoadManager>();
    return _ins;
}

Routine DataLoadManager::Load(Ref<Sprite> tex, std::string path) {
    co_await NextFrame();
    const std::string name = std::filesystem::path(path).stem();
    // An unknown name leaves the widget's present picture alone.
    if (tex && Sprite::Exists(name)) tex->SetName(name);
}

}  // namespace ql
