#pragma once

#include <iosfwd>

namespace ql {

class Driver;

/// Carries out a script of one command a line, such as "tap Start" or "shot lobby.png". A line that can't be carried
/// out is logged as an error, and ends the script.
void Drive(Driver& driver, std::istream& script);

}  // namespace ql
