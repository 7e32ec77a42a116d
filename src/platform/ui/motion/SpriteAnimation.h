#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ql {

/// Steps its object's sprite through the pictures whose names begin with a prefix, in alphabetical order.
class SpriteAnimation : public Component {
public:
    void Describe(Members& members) override;

    /// Looks the pictures up again, after a change of prefix.
    void FindFrames();
    /// Does nothing when there is no such frame.
    void ShowFrame(int frame);

    std::string prefix;
    int framesPerSecond = 30;
    bool loops = true;
    /// Gives the sprite each picture's own size.
    bool snapsSize = false;

protected:
    void OnStart() override { FindFrames(); }
    void OnUpdate() override;

    std::vector<std::string> frames_;
    int frame_ = 0;
    bool playing_ = true;

private:
    float elapsed_ = 0;
};

}  // namespace ql
