/*
 * A click finds the centring component among the parents, sets its flag and, if it is enabled,
 * hands it this object.
 */
#include "platform/ui/layout/CenterOnClick.h"

#include "platform/scene/Members.h"
#include "platform/ui/layout/CenterOnChild.h"

namespace ql {

QL_COMPONENT(CenterOnClick);

void CenterOnClick::OnClick() {
    const Ref<CenterOnChild> centering = Owner().GetInParents<CenterOnChild>();
    centering->bCenterOn = true;
    if (centering->IsEnabled()) centering->CenterOn(Owner());
}

}  // namespace ql
