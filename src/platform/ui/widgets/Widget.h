#pragma once

#include <optional>

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

namespace ql {

class Canvas;

/// One of the nine points of a rectangle.
QL_ENUM(Spot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The spot's share of the width and height, from the bottom left.
Vec2 ShareOf(Spot spot);

/// A rectangle on the screen, in UI units with y up; an object has at most one. It draws after its parent and its
/// earlier siblings. A plain one draws nothing, but can take touches, be anchored to, and fade all that is below it.
class Widget : public Component {
public:
    void Describe(Members& members) override;

    virtual Vec2 Size() const { return size_; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { size_ = size; }
    void SetWidth(float width) { size_.x = width; }
    void SetHeight(float height) { size_.y = height; }
    /// In its object's own space.
    Rect Bounds() const;

    /// Multiplies the alpha of everything below it too.
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = Clamp01(alpha); }

    /// Unless it was told otherwise, a widget takes touches when its object has a `TouchListener`.
    bool IsTouchable() const;
    void SetTouchable(bool touchable) { touch_ = touchable; }
    Rect TouchBounds() const;

    virtual void Draw(Canvas&) const {}

    Color color;
    /// Which of its points stands at the object's position.
    Spot pivot = Spot::Center;
    /// Lifts it, with all below it, over what has a lower sum of depths in its root; or sinks it.
    int depth = 0;
    /// The least size of the area that takes touches.
    Vec2 touchSize;
    /// Scales how it and all below it look, leaving the object's pose and the touch area alone.
    float squash = 1;

protected:
    void OnStart() override;

    Vec2 size_;

private:
    std::optional<bool> touch_;
};

}  // namespace ql
