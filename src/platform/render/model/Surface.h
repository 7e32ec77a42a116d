#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace ql {

/// The skin of one piece, as convex polygons. cross(b - a, c - a) of a face's corners points outward.
struct Surface {
    using Face = std::vector<int>;
    using Ring = std::vector<Vec3>;

    std::vector<Vec3> points;
    std::vector<Face> faces;
    float creaseDegrees = 65;  ///< faces that meet at a wider angle keep a sharp edge
    bool isLining = false;     ///< the inner side of a shell

    void AddFace(std::span<const Vec3> corners);
    /// Joins each ring to the next. All rings have the same number of points.
    void AddLoft(std::span<const Ring> rings, bool closed = true);
    /// Merges points that coincide, and drops the faces that collapse with them.
    void Weld();
    void TurnInsideOut();

    /// Moves the points, keeping the faces outward under a reflection.
    void Transform(const Mat4& matrix);
    /// Bends the plane z = 0 round the front of an ellipsoid: x and y become arcs, z the height above it.
    void Wrap(const Vec3& radii);

    /// The face's normal, as long as twice its area.
    Vec3 AreaNormal(const Face& face) const;
};

}  // namespace ql
