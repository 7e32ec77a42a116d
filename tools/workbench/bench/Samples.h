#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace ql {

/// How long `work` takes by the real clock.
double MillisecondsOf(const auto& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

/// Measurements of one thing. Without any, every figure is 0.
class Samples {
public:
    void Add(double value) { sorted_.insert(std::ranges::upper_bound(sorted_, value), value); }

    double Least() const { return Percentile(0); }
    double Median() const { return Percentile(50); }
    double Most() const { return Percentile(100); }
    double Percentile(int percent) const {
        return sorted_.empty() ? 0 : sorted_[std::min(sorted_.size() * percent / 100, sorted_.size() - 1)];
    }

private:
    std::vector<double> sorted_;
};

}  // namespace ql
