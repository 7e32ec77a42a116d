#pragma once

#include <string>
#include <vector>

#include "workbench/Driver.h"

namespace ql {

struct BenchOptions {
    /// The measures to take; none for all.
    std::vector<std::string> only;
    /// Fights to draw, such as "2-10", in place of the busiest ones.
    std::vector<std::string> fights;
    /// Prints each fight, page and run on standard error.
    bool trace = false;
};

std::vector<std::string> BenchMeasures();
/// Measures the real game and prints one JSON line, whose keys docs/speed.md explains. Returns the number of errors.
int Bench(const DriverOptions& driver, const BenchOptions& options);

}  // namespace ql
