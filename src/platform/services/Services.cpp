/*
 * Keeps one set of service references in a global optional; `Install` uses emplace, since a struct
 * of references can't be assigned to.
 */
#include "platform/services/Services.h"

#include <optional>
#include <stdexcept>

#include "platform/core/Global.h"

namespace ql {

void Services::Install(const Services& services) {
    Global<std::optional<Services>>().emplace(services);
}

const Services& Services::Current() {
    const auto& installed = Global<std::optional<Services>>();
    if (!installed) throw std::logic_error("No services are installed");
    return *installed;
}

}  // namespace ql
