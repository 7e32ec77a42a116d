#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Sprite;

/// Puts a picture from the game's files into a widget, a frame later. It goes with the scene.
class DataLoadManager : public Component {
public:
    static Ref<DataLoadManager> Instance();

    /// `path` is that of a file below assets/sprites.
    void Load_Texure_fromStreamingAsset(Ref<Sprite> tex, const std::string& path) { StartRoutine(Load(tex, path)); }

private:
    static Routine Load(Ref<Sprite> tex, std::string path);

    static inline Ref<DataLoadManager> _ins;
};

}  // namespace ql
