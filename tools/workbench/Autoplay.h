#pragma once

#include <string>

#include "platform/core/Enum.h"
#include "workbench/Driver.h"

namespace ql {

/// What the heroine brings to a chapter: a new account's bow, what a player would hold by then, or the most that an
/// account can hold.
QL_ENUM(Gear, starter, fair, best);

struct RunReport {
    bool cleared = false;
    /// It got no further for minutes on end, and was given up.
    bool stuck = false;
    /// The back end took the run's report.
    bool reported = false;
    int stage = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int errors = 0;
    uint64_t hash = 0;
    int gold = 0;

    std::string Json() const;
};

/// Gives the account that gear, signs in and puts it on. The game must stand before its first frame.
void SignInWith(Driver& driver, Gear gear, int chapter);
/// Lets the bot play the run that has begun to its end. With `trace`, each stage prints a line.
RunReport Autoplay(Driver& driver, bool trace = false);

}  // namespace ql
