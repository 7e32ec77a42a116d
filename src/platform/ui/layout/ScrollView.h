#pragma once

#include <optional>

#include "platform/core/Enum.h"
#include "platform/ui/controls/TouchListener.h"
#include "platform/ui/layout/Arranger.h"

namespace ql {

class CenterOnChild;

QL_ENUM(ScrollAxis, Horizontal, Vertical);

/// Slides its content behind the `Panel` on the same object, with momentum and springy ends. Drags and the wheel on
/// anything inside reach it by themselves; passing them on as well does no harm.
class ScrollView : public Arranger, public TouchListener {
public:
    void Describe(Members& members) override;

    /// Goes back to the beginning, now and again once this frame's changes to the content are laid out.
    void ScrollToStart();
    /// Glides until `target` is in the middle, or as near to it as the ends allow.
    void GlideTo(Ref<Object> target, float strength);
    /// How far the content would have to move for `target` to be in the middle.
    float DistanceToCenter(const Object& target) const;
    bool IsMoving() const { return dragged_ || goal_ || velocity_ != 0; }
    Ref<Object> Content() const;

    void Press(bool pressed);
    /// Follows the finger to where it is now.
    void Drag();
    void Wheel(float notches);
    void Arrange() override;

    ScrollAxis axis = ScrollAxis::Vertical;
    /// Room before and after the content.
    float padding = 16;

private:
    /// The offsets at which the content rests.
    struct Range {
        float low = 0;
        float high = 0;

        float Clamp(float offset) const { return glm::clamp(offset, low, high); }
    };

    void OnDisabled() override;
    int Axis() const { return static_cast<int>(axis); }
    Ref<CenterOnChild> Centering() const;
    float Offset() const;
    void SetOffset(float offset);
    float Finger() const;
    Range RestingRange() const;
    void Rewind();
    void Glide(float seconds);
    void Coast(float seconds);

    /// The first child when not given.
    Ref<Object> content_;
    std::optional<float> finger_;
    bool dragged_ = false;
    float draggedThisFrame_ = 0;
    float velocity_ = 0;
    Ref<Object> goal_;
    float glideStrength_ = 0;
    bool rewinds_ = true;
    bool shown_ = false;
};

}  // namespace ql
