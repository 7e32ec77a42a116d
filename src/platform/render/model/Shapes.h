#pragma once

#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/model/Surface.h"

namespace ql {

/// A box about the origin, with rounded edges.
struct BoxShape {
    Vec3 size{1};
    float round = 0;
    Vec2 taper{1};  ///< the top's width and depth, as shares of the bottom's
};

/// An ellipsoid about the origin, or a part of its shell.
struct BallShape {
    Vec3 radii{1};
    Vec2 band{-90, 90};  ///< latitudes, in degrees
    Vec2 arc{0, 360};    ///< degrees about y, from the front
};

/// A profile of (radius, y) points, listed from the bottom up, turned about y.
struct LatheShape {
    std::vector<Vec2> profile;
    Vec2 arc{0, 360};
    bool smooth = false;  ///< the points guide a curve
};

/// A doughnut lying flat.
struct RingShape {
    float radius = 1;
    float thickness = 0.1f;  ///< the radius of its cross-section
    Vec2 arc{0, 360};
};

/// An outline in x and y, extruded along z. With no depth it is a decal that faces +z.
struct SlabShape {
    std::vector<Vec2> outline;
    float depth = 0;
    float bevel = 0;
    bool smooth = false;
};

/// A flat ellipse that faces +z, or a slice of one.
struct DiscShape {
    Vec2 radii{1};
    Vec2 arc{0, 360};  ///< degrees from the top towards +x
};

/// A curved limb through (x, y, z, radius) points.
struct TubeShape {
    std::vector<Vec4> path;
    float flatten = 1;  ///< its thickness as a share of its width, which runs along x
};

using Shape = std::variant<BoxShape, BallShape, LatheShape, RingShape, SlabShape, DiscShape, TubeShape>;

/// How finely curves are cut.
struct Tessellation {
    int sides = 0;     ///< round a full turn; 0 picks by the shape's size
    float detail = 1;  ///< multiplies every count
};

Surface BuildSurface(const Shape& shape, const Tessellation& tessellation);

}  // namespace ql
