#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/TouchListener.h"

namespace ql {

class CenterOnChild;
class ScrollView;

/// On an item of a list inside the pages: a drag moves the pages or the list, by the way that it sets out.
/// A press stops the pages' centring, and only a sideways drag brings it back.
class UIDragScrollView_Ex : public Component, public TouchListener {
public:
    void Describe(Members& members) override;

private:
    enum class Direction { Undecided, Horizontal, Vertical };

    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    void OnWheel(float notches) override;
    void FindScrollView();
    Ref<ScrollView> ChosenView() const;

    /// The pages and the list.
    Ref<ScrollView> scrollView_W;
    Ref<ScrollView> scrollView_H;
    Ref<CenterOnChild> centerOn;
    /// Another name for `scrollView_W`.
    Ref<ScrollView> draggablePanel;
    Ref<ScrollView> mScroll;
    bool mAutoFind = false;
    bool mStarted = false;
    Direction iDirection = Direction::Undecided;
    /// How far the finger has come while the direction was undecided.
    Vec2 vTset2;
    bool mPressed = false;
};

}  // namespace ql
