/*
 * Counts fixed steps since enabling and ends its object once they reach the rounded lifetime; zero
 * seconds still take one step.
 */
#include "platform/effects/Lifetime.h"

#include "platform/core/Time.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Lifetime);

void Lifetime::Describe(Members& members) {
    QL_FIELDS(seconds, hides);
}

void Lifetime::OnFixedStep() {
    if (++steps_ < std::lround(seconds / Time::kFixedStep)) return;
    if (hides) {
        Owner().SetActive(false);
    } else {
        Owner().Destroy();
    }
}

}  // namespace ql
