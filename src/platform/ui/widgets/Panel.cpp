/*
 * Adds the clipping flag to the fields that a widget describes.
 */
#include "platform/ui/widgets/Panel.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Panel);

void Panel::Describe(Members& members) {
    Widget::Describe(members);
    QL_FIELDS(clips);
}

}  // namespace ql
