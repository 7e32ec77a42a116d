#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/TouchListener.h"

namespace ql {

/// Hands the drags on its widget to a callback, and keeps them from scrolling anything.
class DragArea : public Component, public TouchListener {
public:
    Callback<Ref<Object>, Vec2> onDrag;

private:
    void OnDrag(Vec2 delta) override { onDrag(Owner(), delta); }
    bool LetsDragsScroll() const override { return false; }
};

}  // namespace ql
