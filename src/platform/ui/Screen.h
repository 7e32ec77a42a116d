#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ql {

class Arranger;
class Button;
class Label;
class Object;
class Root;
class TouchRouter;
class Widget;
class WidgetPainter;

/// All that the live roots show, back to front. It has them laid out, touched and drawn in each frame.
class Screen : public Tracked {
public:
    /// A widget, or an object of a model on the widget layer, as it appears. It is good until anything changes.
    struct Item {
        Object* object;
        Widget* widget;
        Root* root;
        Mat4 toPixels;
        Rect clip;
        float alpha;
        int depth;
    };

    /// A button that a finger can reach, and where, in pixels from the bottom left.
    struct Reachable {
        Ref<Button> button;
        Vec2 point;
    };

    Screen();
    ~Screen() override;

    static Screen& Current();

    std::vector<Item> Items() const;
    /// The topmost touchable widget at a point in pixels.
    Ref<Widget> WidgetAt(Vec2 point) const;
    /// The widget that the finger went down on, until it lifts.
    Ref<Widget> Pressed() const;
    /// In UI units: where the finger was at the press or drag being handled, or else at the last one.
    Vec2 Finger() const;
    /// The labels with any text on the screen, whether or not something is drawn over them.
    std::vector<Ref<Label>> Labels() const;
    std::vector<Reachable> Buttons() const;

private:
    friend class Arranger;
    friend class Root;

    enum class Purpose { Looking, Touching };

    std::vector<Item> Gather(Purpose purpose) const;
    void Gather(Item item, Purpose purpose, std::vector<Item>& items) const;
    void RouteTouches();
    void Arrange();
    void Draw();

    /// In the order in which they were shown.
    std::vector<Ref<Root>> roots_;
    std::vector<Ref<Arranger>> arrangers_;
    std::unique_ptr<TouchRouter> router_;
    std::unique_ptr<WidgetPainter> painter_;
};

}  // namespace ql
