/*
 * Records how to destroy each global in order of creation, and runs those functions from the last
 * to the first.
 */
#include "platform/core/Global.h"

#include <vector>

namespace ql {
namespace {

constinit std::vector<void (*)()> destroyers;

}  // namespace

void detail::AddGlobal(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void ResetGlobals() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // Taken off before the call, because a destructor may create another global and so append
        // to this list.
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace ql
