#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// The back key runs the top action of a stack. A screen pushes its close handler when it opens, and that handler pops
/// it. With an empty stack the key asks whether to quit.
class BackKeyManager : public Component {
public:
    static Ref<BackKeyManager> Instance();

    /// Does nothing when the action is already on the stack.
    void Add_BackKeyAction(Action _act);
    /// Empties the stack, or pops its top if it has one.
    void Del_BackKeyAction(bool _alldelete);
    /// For a screen that others may have opened over meanwhile: takes its own entry, wherever that is.
    void Del_BackKeyAction(const Action& _act) { std::erase(list_action, _act); }
    int Depth() const { return list_action.size(); }

private:
    void OnUpdate() override;

    static inline Ref<BackKeyManager> _ins;

    std::vector<Action> list_action;
};

}  // namespace ql
