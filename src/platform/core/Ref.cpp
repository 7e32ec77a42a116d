/*
 * Tells live objects from dead ones by a table of generations, one per slot. A Tracked takes a
 * slot and notes its generation; Retire raises that number, so older handles stop matching, and
 * frees the slot for reuse.
 */
#include "platform/core/Ref.h"

#include <stdexcept>

#include "platform/core/Strings.h"

namespace ql {
namespace {

constinit std::vector<uint32_t> freeSlots;

}  // namespace

constinit std::vector<uint32_t> detail::generations;

void detail::ThrowDeadRef(const std::type_info& refType) {
    throw std::logic_error("followed a dead or empty " + TypeName(refType));
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        life_.slot = detail::generations.size();
        detail::generations.push_back(0);
    } else {
        life_.slot = freeSlots.back();
        freeSlots.pop_back();
    }
    life_.generation = detail::generations[life_.slot];
}

void Tracked::Retire() {
    // The destructor calls this again after an early Retire, and the slot must be freed only once.
    if (!IsAlive()) return;
    ++detail::generations[life_.slot];
    freeSlots.push_back(life_.slot);
}

}  // namespace ql
