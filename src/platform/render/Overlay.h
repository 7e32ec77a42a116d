#pragma once

#include "platform/core/Ref.h"
#include "platform/render/View.h"

namespace ql {

class Object;

/// A system that draws translucent things of its own, such as particles. It is only called in frames that are drawn.
///
/// Each call comes with premultiplied blending on, face culling off, and the depth tested but not written.
class Overlay : public Tracked {
public:
    /// It is drawn from now on, for as long as it lives.
    static void Add(Overlay& overlay);

    /// After the scenery and before the models: marks on the floor. Objects on the widget layer don't belong here.
    virtual void DrawOnFloor(const View& view) = 0;
    /// After the models. Objects on the widget layer don't belong here either.
    virtual void DrawInWorld(const View& view) = 0;

    /// Whether it has anything to draw for this object, which is on the widget layer, below a root, and no widget.
    virtual bool DrawsFor(const Object& object) const = 0;
    /// Draws that, at the object's turn among the widgets. `view` takes world positions, as the others do; the panel's
    /// clip is in force.
    virtual void DrawAmongWidgets(const Object& object, const View& view, float alpha) = 0;
};

}  // namespace ql
