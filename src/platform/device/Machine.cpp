/*
 * Asks the system's `uname` anew at each call and makes plain strings of its answer.
 */
#include "platform/device/Machine.h"

#include <fmt/core.h>
#include <sys/utsname.h>

namespace ql {
namespace {

utsname SystemNames() {
    // Zeroed first, so a failed call leaves empty strings.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string MachineModel() {
    return SystemNames().machine;
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

}  // namespace ql
