/*
 * Flattens the trees of objects under the roots into one list of items, ordered from back to
 * front, which drawing, hit tests and the lists of labels and buttons all start from. `Gather`
 * builds that list anew at each call, for one of two purposes: `Looking` finds what shows,
 * `Touching` what can take a finger. The constructor hooks touch routing, layout and drawing into
 * the phases of the `App`.
 */
#include "platform/ui/Screen.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/scene/App.h"
#include "platform/scene/Layers.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TouchRouter.h"
#include "platform/ui/drawing/WidgetPainter.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

// Compared with the alpha multiplied down the tree: 0.04 inside 0.04 makes 0.0016, which is
// skipped with all its children.
constexpr float kInvisible = 0.002f;

Rect PixelsOf(const Screen::Item& item, const Rect& bounds) {
    return bounds.Transformed(item.toPixels).Overlap(item.clip);
}

// The list must come from `Gather` for `Touching`, as other lists may hold items without a widget.
Ref<Widget> TopmostAt(const std::vector<Screen::Item>& items, Vec2 point) {
    for (const Screen::Item& item : items | std::views::reverse) {
        const Rect area = PixelsOf(item, item.widget->TouchBounds());
        if (!area.IsEmpty() && area.Contains(point)) return item.widget;
    }
    return nullptr;
}

}  // namespace

Screen::Screen() : router_(std::make_unique<TouchRouter>()) {
    App::Subscribe(Phase::Input, Bind(this, &Screen::RouteTouches));
    App::Subscribe(Phase::Layout, Bind(this, &Screen::Arrange));
    App::Subscribe(Phase::DrawWidgets, Bind(this, &Screen::Draw));
}

Screen::~Screen() = default;

Screen& Screen::Current() {
    return Global<Screen>();
}

std::vector<Screen::Item> Screen::Items() const {
    return Gather(Purpose::Looking);
}

Ref<Widget> Screen::WidgetAt(Vec2 point) const {
    return TopmostAt(Gather(Purpose::Touching), point);
}

Ref<Widget> Screen::Pressed() const {
    return router_->Pressed();
}

Vec2 Screen::Finger() const {
    return router_->Finger();
}

std::vector<Ref<Label>> Screen::Labels() const {
    std::vector<Ref<Label>> labels;
    for (const Item& item : Items()) {
        auto* label = dynamic_cast<Label*>(item.widget);
        if (label && !label->Text().empty() && !PixelsOf(item, label->Bounds()).IsEmpty()) labels.push_back(label);
    }
    return labels;
}

std::vector<Screen::Reachable> Screen::Buttons() const {
    // The middle first; the others are for a backdrop, whose middle is under its dialog.
    constexpr std::array<Vec2, 3> kTried{{{0.5f, 0.5f}, {0.5f, 0.05f}, {0.05f, 0.5f}}};
    const std::vector<Item> items = Gather(Purpose::Touching);
    std::vector<Reachable> buttons;
    for (const Item& item : items) {
        const Ref<Button> button = item.object->Get<Button>();
        const Rect area = PixelsOf(item, item.widget->TouchBounds());
        if (!button || !button->IsRunning() || area.IsEmpty()) continue;
        // A button covered at all three points is left out; otherwise the first free one is
        // reported as the place to touch.
        const auto free =
            std::ranges::find_if(kTried, [&](Vec2 share) { return TopmostAt(items, area.At(share)) == item.widget; });
        if (free != kTried.end()) buttons.push_back({button, area.At(*free)});
    }
    return buttons;
}

std::vector<Screen::Item> Screen::Gather(Purpose purpose) const {
    const Vec2 pixels = Device::Current().screenSize;
    // A root's origin lies in the middle of the screen: (540, 960) in pixels when it measures 1080
    // by 1920.
    const Mat4 toPixels = Compose({pixels / 2.0f, 0}, {}, Vec3(Root::PixelsPerUnit()));
    std::vector<Item> items;
    std::vector<Ref<Root>> roots = roots_;
    std::ranges::stable_sort(roots, {}, [](Ref<Root> root) { return root->depth; });
    for (const Ref<Root> root : roots) {
        const auto first = std::ssize(items);
        Gather({&root->Owner(), nullptr, root.Get(), toPixels, {{0, 0}, pixels}, 1, 0}, purpose, items);
        // Only this root's items are sorted, so a depth of 50 under one root stays below a depth
        // of 0 under the next. Equal depths keep tree order, children over parents.
        std::ranges::stable_sort(items.begin() + first, items.end(), {}, &Item::depth);
    }
    return items;
}

/// `item` comes with its own object, and with all else from its parent.
void Screen::Gather(Item item, Purpose purpose, std::vector<Item>& items) const {
    const Object& object = *item.object;
    item.widget = object.Get<Widget>().Get();
    const auto* panel = dynamic_cast<const Panel*>(item.widget);
    if (item.widget != item.root) {
        // Another root ends the walk here, since the loop over `roots_` starts each root's tree by
        // itself.
        if (dynamic_cast<const Root*>(panel)) return;
        item.toPixels *= Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
        if (item.widget) item.depth += item.widget->depth;
    }
    if (item.widget) item.alpha *= item.widget->Alpha();
    if (purpose == Purpose::Looking) {
        if (item.alpha < kInvisible) return;
        // Children inherit the squash, but `Touching` ignores it, so the area to touch doesn't
        // change with the drawing.
        if (item.widget) item.toPixels = glm::scale(item.toPixels, Vec3(item.widget->squash));
    }
    // Overlapping with the inherited clip can only shrink it, so a nested panel never shows more
    // than its parent.
    if (panel && panel->clips) item.clip = PixelsOf(item, panel->Bounds());
    if (item.clip.IsEmpty()) return;

    const bool counts = item.widget
                            ? item.widget->IsEnabled() && (purpose == Purpose::Looking || item.widget->IsTouchable())
                            : purpose == Purpose::Looking && object.layer == Layers::kWidgets;
    if (counts) items.push_back(item);
    // A disabled or untouchable widget isn't listed, yet its children are still visited with its
    // transform, alpha and depth.
    for (const auto& child : object.OwnedChildren()) {
        if (!child->IsActiveSelf() || child->IsDoomed()) continue;
        item.object = child.get();
        Gather(item, purpose, items);
    }
}

void Screen::RouteTouches() {
    for (const TouchEvent& event : Input::Touches()) router_->Route(event);
}

void Screen::Arrange() {
    for (const Ref<Root> root : roots_) root->FitScale();
    // Counting by index stays valid when an arranger adds another while it runs.
    for (std::size_t i = 0; i < arrangers_.size(); ++i) Guarded([this, i] { arrangers_[i]->Arrange(); });
}

void Screen::Draw() {
    if (!painter_) painter_ = std::make_unique<WidgetPainter>();
    painter_->Paint(Items());
}

}  // namespace ql
