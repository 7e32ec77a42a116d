#pragma once

#include <vector>

#include "platform/audio/Audio.h"
#include "platform/ui/controls/TouchListener.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

/// Runs its click list when its object's widget is tapped, with a squash and a sound.
class Button : public Component, public TouchListener {
public:
    void Describe(Members& members) override;

    /// An unusable button turns grey, and swallows touches without a click.
    bool IsUsable() const { return usable_; }
    void SetUsable(bool usable);
    /// The sprite on the button's own object, for its picture and colour.
    Ref<Sprite> Face() const { return Owner().Get<Sprite>(); }

    std::vector<Action> onClick;
    SoundClip sound{"Click"};
    float pressedScale = 0.92f;

private:
    void OnCreated() override { SetUsable(usable_); }
    void OnDisabled() override;
    void OnUpdate() override;
    void OnPress(bool pressed) override { pressed_ = pressed && usable_; }
    void OnClick() override;

    bool usable_ = true;
    SpriteName unusableSprite_;
    /// The face's own picture, while the grey one stands in for it.
    SpriteName usableSprite_;
    bool pressed_ = false;
    /// How far the squash has gone, and how fast it is going; it springs past both ends.
    float dip_ = 0;
    float dipSpeed_ = 0;
};

}  // namespace ql
