/*
 * Takes the time from the system's steady and wall clocks, or computes it from a start and the
 * seconds added since.
 */
#include "platform/core/Clock.h"

namespace ql {

using namespace std::chrono;

double SystemClock::Steady() const {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateTime SystemClock::UtcNow() const {
    return floor<milliseconds>(system_clock::now());
}

DateTime VirtualClock::UtcNow() const {
    return start_ + round<milliseconds>(duration<double>(elapsed_));
}

}  // namespace ql
