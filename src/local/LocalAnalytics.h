#pragma once

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"

namespace ql {

/// Writes to the profile's log; nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    void RecordEvent(const std::string& name) override { Log::Info("analytics: {}", name); }
    void RecordTransaction(const AnalyticsTransaction& transaction) override {
        Log::Info("analytics: transaction {}, {:.2f} {}{}", transaction.productId, transaction.amount,
                  transaction.currencyCode, transaction.receipt.empty() ? "" : ", with a receipt");
    }
};

}  // namespace ql
