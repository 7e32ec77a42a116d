#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ql {

class Object;
class Overlay;

/// Draws the world through the main camera, and the models and overlays that stand among the widgets.
class Renderer : public Tracked {
public:
    Renderer();
    ~Renderer() override;

    static Renderer& Current();

    /// Starts a frame: without a camera, it only clears the screen.
    void DrawWorld();
    /// Whether there is anything to draw for this object of the widget layer.
    bool DrawsFor(const Object& object) const;
    /// Starts a set of objects that hide one another by their depth, and cover all that was drawn before.
    void BeginWidgetGroup();
    /// `toPixels` starts from the object's own space.
    void DrawAmongWidgets(const Object& object, const Mat4& toPixels, float alpha);

private:
    friend class Overlay;

    struct Painters;

    Painters& Ready();

    std::vector<Ref<Overlay>> overlays_;
    /// Made at the first drawing, since they need a GL context.
    std::unique_ptr<Painters> painters_;
    /// Each group among the widgets gets a nearer slice of the depth buffer, which saves clearing it.
    int slicesLeft_ = 0;
};

}  // namespace ql
