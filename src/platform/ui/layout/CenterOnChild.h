#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// On the content of a scroll view: makes it come to rest with one of the children in the middle.
class CenterOnChild : public Component {
public:
    void Describe(Members& members) override;

    /// Glides to `child`, and reports it.
    void CenterOn(Ref<Object> child);
    /// The same for the child that is nearest the middle, or the next one when a flick of that speed leads to it.
    void CenterOnNearest(float velocity = 0);

    /// While this is off nothing is centred or reported.
    bool bCenterOn = true;
    float strength = 8;
    Callback<Ref<Object>> onCenter;

private:
    Ref<Object> centered_;
};

}  // namespace ql
