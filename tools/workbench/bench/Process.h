#pragma once

// What the system knows about this process.
namespace ql::Process {

/// Since it was launched, the loading of its libraries included. It may be up to 10 ms over.
double AgeInMilliseconds();
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace ql::Process
