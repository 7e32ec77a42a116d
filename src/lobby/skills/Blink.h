#pragma once

#include "platform/core/Action.h"
#include "platform/core/Routine.h"

namespace ql {

/// Switches the highlight of the card that has won on and off five times.
inline Routine Blink(Callback<bool> setLit) {
    for (int blink = 0; blink < 5; ++blink) {
        setLit(true);
        co_await RealTime(100);
        setLit(false);
        co_await RealTime(100);
    }
}

}  // namespace ql
