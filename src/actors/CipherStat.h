#pragma once

#include <fmt/core.h>

#include "framework/AesOperation.h"
#include "platform/core/Strings.h"

namespace ql {

/// A number that is held only as cipher text, so that it can't be found in memory. Reading one never set throws.
template <class Number>
class CipherStat {
public:
    void Set(Number value) { text_ = AesOperation::EncryptString(fmt::format("{}", value)); }
    Number Get() const { return Parse<Number>(AesOperation::DecryptString(text_)); }

private:
    std::string text_;
};

}  // namespace ql
