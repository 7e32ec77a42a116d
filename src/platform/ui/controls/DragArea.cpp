/*
 * Registers DragArea as a component; its behaviour sits inline in the header.
 */
#include "platform/ui/controls/DragArea.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(DragArea);

}  // namespace ql
