#include "platform/ui/layout/CenterOnClick.h"

#include "platform/scene/Members.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/ScrollView.h"

namespace ql {
namespace {

constexpr float kGlideStrength = 6;

}  // namespace

QL_COMPONENT(CenterOnClick);

void CenterOnClick::OnClick() {
    const Ref<CenterOnChild> centering = Owner().GetInParents<CenterOnChild>();
    centering->bCenterOn = true;
    if (centering->IsEnabled()) centering->CenterOn(Owner());
}

void CenterOnClick::OnClick(Ref<ScrollView> view) {
    view->GlideTo(Owner(), kGlideStrength);
}

}  // namespace ql
