#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Sprite;

/// A progress bar: its value is how much of the foreground shows.
class Slider : public Component {
public:
    void Describe(Members& members) override;

    float Value() const { return value_; }
    /// Clamped to [0, 1]; not a number counts as 0.
    void SetValue(float value);

    Ref<Sprite> foreground;
    Ref<Sprite> background;

private:
    void OnCreated() override { SetValue(value_); }

    float value_ = 1;
};

}  // namespace ql
