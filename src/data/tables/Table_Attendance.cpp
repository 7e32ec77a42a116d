/*
 * Holds just the component macro; the attendance table's loading is inline in its class.
 */
#include "data/tables/Table_Attendance.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Table_Attendance);

}  // namespace ql
