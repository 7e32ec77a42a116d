#pragma once

#include "data/records/Enums.h"

namespace ql {

/// The reward of one attendance day.
struct AttendanceData {
    eGoods Goods{};
    int Day = 0;
    int Amount = 0;
};

}  // namespace ql
