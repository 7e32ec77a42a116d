/*
 * Builds and reshapes a surface made of points and of faces that index them. Faces and lofts are
 * appended, welding then merges coincident points and renumbers the corners, and transforming or
 * wrapping moves the points in place. The order of a face's corners decides which way it looks, so
 * a mirroring matrix also has to reverse them.
 */
#include "platform/render/model/Surface.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace ql {

void Surface::AddFace(std::span<const Vec3> corners) {
    Face& face = faces.emplace_back();
    for (const Vec3& corner : corners) {
        face.push_back(static_cast<int>(points.size()));
        points.push_back(corner);
    }
}

void Surface::AddLoft(std::span<const Ring> rings, bool closed) {
    const int first = static_cast<int>(points.size());
    // The other rings must match the first in size, since rows are found by multiplying.
    const int size = static_cast<int>(rings.front().size());
    for (const Ring& ring : rings) points.insert(points.end(), ring.begin(), ring.end());

    for (int row = 0; row + 1 < std::ssize(rings); ++row) {
        const int below = first + row * size;
        for (int i = 0; i < (closed ? size : size - 1); ++i) {
            const int next = (i + 1) % size;
            faces.push_back({below + i, below + next, below + size + next, below + size + i});
        }
    }
}

void Surface::Weld() {
    constexpr float kCellsPerUnit = 20000;
    std::map<std::tuple<int, int, int>, int> indexOfCell;
    std::vector<Vec3> kept;
    for (Face& face : faces) {
        for (int& corner : face) {
            // Points that round to the same cell, 0.00005 units wide, become the one met first.
            const glm::ivec3 cell(glm::round(points[corner] * kCellsPerUnit));
            const auto [entry, isNew] = indexOfCell.try_emplace({cell.x, cell.y, cell.z}, kept.size());
            if (isNew) kept.push_back(points[corner]);
            corner = entry->second;
        }
        // A quad with two corners merged at a pole becomes a triangle, and one that collapses
        // further is dropped below. The last corner also neighbours the first, hence the extra
        // test.
        face.erase(std::unique(face.begin(), face.end()), face.end());
        if (face.front() == face.back()) face.pop_back();
    }
    points = std::move(kept);
    std::erase_if(faces, [](const Face& face) { return face.size() < 3; });
}

void Surface::TurnInsideOut() {
    for (Face& face : faces) std::ranges::reverse(face);
}

void Surface::Transform(const Mat4& matrix) {
    for (Vec3& point : points) point = matrix * Vec4(point, 1);
    if (glm::determinant(matrix) < 0) TurnInsideOut();
}

void Surface::Wrap(const Vec3& radii) {
    for (Vec3& point : points) {
        // Distances along x and y become arc lengths, and z the height above the ellipsoid: with
        // radii of 1, (1.57, 0, 0.1) lands near (1.1, 0, 0).
        const float yaw = point.x / radii.x;
        const float pitch = point.y / radii.y;
        const Vec3 outward(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch));
        point = outward * (radii + point.z);
    }
}

Vec3 Surface::AreaNormal(const Face& face) const {
    const Vec3& origin = points[face.front()];
    Vec3 sum(0);
    for (std::size_t i = 2; i < face.size(); ++i) {
        // A fan from the first corner sums to a normal twice as long as the area, (0, 0, 2) for a
        // unit square in x and y, so larger faces weigh more when normals are added.
        sum += glm::cross(points[face[i - 1]] - origin, points[face[i]] - origin);
    }
    return sum;
}

}  // namespace ql
