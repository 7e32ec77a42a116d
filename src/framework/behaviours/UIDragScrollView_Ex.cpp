/*
 * Shares one finger between two nested scroll views: scrollView_H, the nearest one around the
 * item, and scrollView_W, the one outside it. FindScrollView fills in whichever links the fields
 * leave empty. OnPress then clears the direction, OnDrag adds up movement until one axis leads,
 * and ChosenView turns the result into the view that moves.
 */
#include "framework/behaviours/UIDragScrollView_Ex.h"

#include "platform/scene/Members.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/ScrollView.h"

namespace ql {
namespace {

constexpr float kLead = 10;

}  // namespace

QL_COMPONENT(UIDragScrollView_Ex);

void UIDragScrollView_Ex::Describe(Members& members) {
    QL_FIELDS(scrollView_W, scrollView_H, centerOn, draggablePanel);
}

void UIDragScrollView_Ex::OnEnabled() {
    if (!scrollView_W) scrollView_W = std::exchange(draggablePanel, nullptr);
    // The first enabling comes before OnStart, which does its own search.
    if (mStarted && (mAutoFind || !mScroll)) FindScrollView();
}

void UIDragScrollView_Ex::OnStart() {
    mStarted = true;
    FindScrollView();
}

void UIDragScrollView_Ex::OnDisabled() {
    // Ends a press that is still open on mScroll. Emptying mScroll makes the next OnEnabled search
    // again.
    if (std::exchange(mPressed, false) && mScroll) std::exchange(mScroll, nullptr)->Press(false);
}

void UIDragScrollView_Ex::FindScrollView() {
    const Ref<ScrollView> nearest = Owner().GetInParents<ScrollView>();
    if (nearest && (!scrollView_H || (mAutoFind && nearest != scrollView_H))) {
        scrollView_H = nearest;
        const Ref<Object> outside = nearest->Owner().Parent();
        // The search begins outside the list's own object, so it can't find the list again.
        if (!scrollView_W && outside) scrollView_W = outside->GetInParents<ScrollView>();
        if (!centerOn) centerOn = Owner().GetInParents<CenterOnChild>();
    }
    if (nearest == scrollView_H) mAutoFind = true;
    mScroll = scrollView_H;
    if (!mScroll || !centerOn) SetEnabled(false);
}

void UIDragScrollView_Ex::OnPress(bool pressed) {
    if (!centerOn) return;
    iDirection = Direction::Undecided;
    vTset2 = {};
    mPressed = pressed;
    if (pressed) centerOn->bCenterOn = false;
    if (mAutoFind && mScroll != scrollView_W) {
        mAutoFind = false;
        mScroll = scrollView_W;
    }
    if (!scrollView_W) return;
    // Both views are told of the press, because it isn't known yet which of them the drag will
    // move.
    scrollView_W->Press(pressed);
    scrollView_H->Press(pressed);
    if (!pressed && mAutoFind) mScroll = scrollView_W = Owner().GetInParents<ScrollView>();
}

void UIDragScrollView_Ex::OnDrag(Vec2 delta) {
    if (iDirection == Direction::Undecided) {
        vTset2 += delta;
        // The lead of one axis over the other decides. A total of (14, 3) gives 11 and is
        // horizontal, (4, 15) gives -11 and is vertical, and (12, 5) gives 7 and stays undecided.
        // The choice then holds until the next press or release.
        const float sideways = std::abs(vTset2.x) - std::abs(vTset2.y);
        if (sideways > kLead) centerOn->bCenterOn = true;
        if (std::abs(sideways) > kLead) iDirection = sideways > 0 ? Direction::Horizontal : Direction::Vertical;
    }
    if (const Ref<ScrollView> view = ChosenView()) view->Drag();
}

void UIDragScrollView_Ex::OnWheel(float notches) {
    if (const Ref<ScrollView> view = ChosenView()) view->Wheel(notches);
}

Ref<ScrollView> UIDragScrollView_Ex::ChosenView() const {
    if (!scrollView_W || iDirection == Direction::Undecided) return nullptr;
    return iDirection == Direction::Horizontal ? scrollView_W : scrollView_H;
}

}  // namespace ql
