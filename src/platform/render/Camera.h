#pragma once

#include "platform/render/View.h"
#include "platform/scene/Component.h"

namespace ql {

/// Shows the world along its object's +z. An orthographic one also sees what is behind it.
class Camera : public Component {
public:
    static inline const Color kUsualBackground = Color::FromBytes(13, 10, 31);

    /// The one that was enabled last; empty when there is none, and then no world is drawn.
    static Ref<Camera> Main();

    void Describe(Members& members) override;

    /// x and y run from 0 to 1, from the bottom left of the screen; z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same with x and y in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    /// What this frame is drawn through.
    View DrawnView() const;

    /// Half the height of what it shows, in world units.
    float size = 9.277f;
    /// Above 0, the camera has perspective: this is the angle across the screen, and `size` is not used.
    float fieldOfView = 0;
    Color background = kUsualBackground;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    View ViewFrom(const Mat4& pose) const;
};

}  // namespace ql
