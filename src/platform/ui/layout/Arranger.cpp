/*
 * Arrangers are on the current screen's list only from being enabled until being disabled.
 */
#include "platform/ui/layout/Arranger.h"

#include "platform/ui/Screen.h"

namespace ql {

void Arranger::OnEnabled() {
    Screen::Current().arrangers_.push_back(this);
}

void Arranger::OnDisabled() {
    std::erase(Screen::Current().arrangers_, Ref(this));
}

}  // namespace ql
