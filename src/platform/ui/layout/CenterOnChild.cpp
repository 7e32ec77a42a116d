#include "platform/ui/layout/CenterOnChild.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Members.h"
#include "platform/ui/layout/ScrollView.h"

namespace ql {
namespace {

/// A release at this many units a second goes on to the next child that way, however short the drag.
constexpr float kFlickSpeed = 300;
/// A child this near the middle has already been reached.
constexpr float kReached = 4;

}  // namespace

QL_COMPONENT(CenterOnChild);

void CenterOnChild::Describe(Members& members) {
    QL_FIELDS(bCenterOn, strength);
}

void CenterOnChild::CenterOn(Ref<Object> child) {
    if (!bCenterOn || !child) return;
    centered_ = child;
    Owner().GetInParents<ScrollView>()->GlideTo(child, strength);
    onCenter(child);
}

void CenterOnChild::CenterOnNearest(float velocity) {
    std::vector<Ref<Object>> children = Owner().Children();
    std::erase_if(children, [](Ref<Object> child) { return !child->IsActiveSelf(); });
    if (children.empty()) return;
    const Ref<ScrollView> view = Owner().GetInParents<ScrollView>();
    CenterOn(std::ranges::min(children, {}, [&](Ref<Object> child) {
        const float distance = view->DistanceToCenter(*child);
        const bool isBehind = std::abs(velocity) > kFlickSpeed && distance * glm::sign(velocity) < kReached;
        return std::pair(isBehind, std::abs(distance));
    }));
}

}  // namespace ql
