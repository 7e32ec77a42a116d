/*
 * Builds the debug panel from templates: Open clones the screen and adds a button for each option,
 * bound to Choose. The trigger is a separate object with its own click action, and it outlives
 * scene changes.
 */
#include "local/screens/DebugView.h"

#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/widgets/Label.h"

namespace ql {

QL_COMPONENT(DebugView);

void DebugView::Open(const std::vector<DebugOption>& options) {
    const Ref<DebugView> view = Create<DebugView>("DebugView");
    for (const DebugOption& option : options) view->AddButton(option);
}

Ref<Object> DebugView::CreateTrigger(Action onClick) {
    const Ref<Object> trigger = Templates::Clone("Services/DebugTrigger");
    trigger->KeepAcrossScenes();
    trigger->GetInChildren<Button>()->onClick = {std::move(onClick)};
    return trigger;
}

void DebugView::Describe(Members& members) {
    ServiceScreen::Describe(members);
    QL_FIELDS(list_, buttonTemplate_);
}

void DebugView::AddButton(const DebugOption& option) {
    const Ref<Object> button = Templates::Clone(*buttonTemplate_, {.parent = list_});
    button->name = option.name;
    button->GetInChildren<Label>()->SetText(option.name);
    button->Get<Button>()->onClick = {Bind(this, &DebugView::Choose, option.run)};
}

void DebugView::Choose(Action run) {
    // The panel closes before the option runs, so an option that opens a screen doesn't find it in
    // the way. The action is taken by value and so outlasts the view.
    Dismiss();
    run();
}

}  // namespace ql
