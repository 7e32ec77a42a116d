/*
 * Applies `QL_COMPONENT` to the table of account levels, whose code is all in the header.
 */
#include "data/tables/Table_UserLevel.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Table_UserLevel);

}  // namespace ql
