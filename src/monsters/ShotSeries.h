#pragma once

#include <vector>

namespace ql {

/// Shots at an even pace; the waits are in fixed steps.
struct EvenSeries {
    int first;
    int gap;
    int shots;
};

/// The wait before each shot, as `BowAttackAction` takes it.
inline std::vector<int> ShotSeries(EvenSeries series) {
    std::vector<int> waits(series.shots, series.gap);
    waits.at(0) = series.first;
    return waits;
}

}  // namespace ql
