#pragma once

#include <string>

namespace ql {

struct AnalyticsTransaction {
    std::string productId;
    double amount = 0;
    std::string currencyCode;
    std::string receipt;
};

/// Takes note of what players do. Nothing is ever answered.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void RecordEvent(const std::string& name) = 0;
    virtual void RecordTransaction(const AnalyticsTransaction& transaction) = 0;
};

}  // namespace ql
