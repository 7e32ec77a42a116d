/*
 * Reads Linux's own figures about the running process from /proc: its resident memory now and at
 * its peak, and the time since it started. A memory figure that can't be found throws.
 */
#include "workbench/bench/Process.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

#include "platform/core/Strings.h"

namespace ql::Process {
namespace {

double MegabytesOf(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The system gives kilobytes, so 2048 after the label comes back as 2.
        if (double kilobytes = 0; word == label && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error(fmt::format("the system doesn't tell {}", label));
}

}  // namespace

double AgeInMilliseconds() {
    // Counted from the end of the program's name, which may hold blanks.
    constexpr int kStartField = 20;
    std::string line;
    std::getline(std::ifstream("/proc/self/stat"), line);
    // Here ")" is item 0 and the state, field 3 of the line, is item 1, so item 20 is field 22:
    // the start, in ticks since boot.
    const double startTicks = Parse<double>(Split(line.substr(line.rfind(')')), ' ').at(kStartField));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec + now.tv_nsec / 1e9 - startTicks / sysconf(_SC_CLK_TCK)) * 1000;
}

double ResidentMegabytes() {
    return MegabytesOf("VmRSS:");
}

double PeakResidentMegabytes() {
    return MegabytesOf("VmHWM:");
}

}  // namespace ql::Process
