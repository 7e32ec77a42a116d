#include "platform/ui/widgets/Panel.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Panel);

void Panel::Describe(Members& members) {
    Widget::Describe(members);
    QL_FIELDS(clips, offset_);
}

Rect Panel::Bounds() const {
    const Rect bounds = Widget::Bounds();
    return {bounds.min + offset_, bounds.max + offset_};
}

Vec4 Panel::ClipRegion() const {
    return {Bounds().Center(), Size()};
}

void Panel::SetClipRegion(Vec4 region) {
    SetSize({region.z, region.w});
    offset_ = Vec2(region) - Widget::Bounds().Center();
}

}  // namespace ql
