/*
 * Turns surfaces of polygon faces into triangles with normals, colours and outline directions. Add
 * first gathers the faces round each point into a Fan, then walks the faces and asks for a vertex
 * at each corner. Corners share a vertex where their normals agree and split where the surface has
 * a crease.
 */
#include "platform/render/model/Mesh.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/render/model/Surface.h"

namespace ql {
namespace {

Vec3 UnitOrUp(const Vec3& vector) {
    // A face without area has no direction, and dividing by its length would give no usable
    // normal.
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : Vec3(0, 1, 0);
}

glm::u8vec3 ToBytes(const Vec3& shares) {
    return glm::round(glm::clamp(shares, 0.f, 1.f) * 255.f);
}

/// The normals of the faces that meet at one point, weighted by area so that a broad face stays flat up to its bevel.
struct Fan {
    std::vector<Vec3> areaNormals;
    std::vector<std::uint32_t> vertices;
    /// At the rim of an open surface, the way off it.
    Vec3 offRim;

    Vec3 NormalFor(const Vec3& faceNormal, float creaseCosine) const {
        Vec3 sum(0);
        for (const Vec3& other : areaNormals) {
            // Only faces within the crease angle blend. At 30 degrees the threshold is about
            // 0.866, so the faces of a cube, with a dot product of 0, stay apart and each corner
            // gets three vertices.
            if (glm::dot(UnitOrUp(other), faceNormal) >= creaseCosine) sum += other;
        }
        return UnitOrUp(sum);
    }

    /// A lining adds only its rim to the outline.
    Vec3 Swell(bool isLining) const {
        if (isLining) return Normalized(offRim);
        Vec3 sum(0);
        // Each face counts alike here, and the result is the same for all vertices of a point, so
        // the outline does not tear at a crease.
        for (const Vec3& normal : areaNormals) sum += UnitOrUp(normal);
        return UnitOrUp(sum);
    }
};

std::vector<Fan> FansOf(const Surface& surface) {
    // Directed edges: neighbours with the same winding run along a shared edge in opposite
    // directions, so an edge whose reverse is missing lies on the rim. Points are matched by
    // index, not by position.
    std::set<std::pair<int, int>> edges;
    for (const Surface::Face& face : surface.faces) {
        for (int before = face.back(); const int corner : face) edges.emplace(std::exchange(before, corner), corner);
    }
    std::vector<Fan> fans(surface.points.size());
    for (const Surface::Face& face : surface.faces) {
        const Vec3 normal = surface.AreaNormal(face);
        for (int before = face.back(); const int corner : face) {
            fans[corner].areaNormals.push_back(normal);
            const Vec3 outward =
                glm::cross(Normalized(surface.points[corner] - surface.points[before]), UnitOrUp(normal));
            if (!edges.contains({corner, before})) {
                fans[corner].offRim += outward;
                fans[before].offRim += outward;
            }
            before = corner;
        }
    }
    return fans;
}

}  // namespace

// Appends to what is there, so one mesh can gather many surfaces; vertices are shared only within
// one call. The bone is stored in a byte and must fit 0 to 255.
void Mesh::Add(const Surface& surface, const Paint& paint, int bone, std::vector<std::uint32_t>& list) {
    if (surface.faces.empty()) return;
    std::vector<Fan> fans = FansOf(surface);

    const auto [lowest, highest] = std::ranges::minmax(surface.points, {}, [](const Vec3& point) { return point.y; });
    const float bottom = lowest.y;
    // Keeps the colour blend from dividing by zero on a flat surface, which gets the lower colour.
    const float height = std::max(highest.y - bottom, 1e-6f);
    const glm::u8vec4 finish(ToBytes({paint.glow, paint.shine, paint.shimmer}), bone);
    // The small margin lets faces at exactly the crease angle still blend despite rounding.
    const float creaseCosine = std::cos(glm::radians(surface.creaseDegrees)) - 1e-4f;

    const auto vertexAt = [&](int corner, const Vec3& faceNormal) {
        Fan& fan = fans[corner];
        const Vec3 normal = fan.NormalFor(faceNormal, creaseCosine);
        for (const std::uint32_t made : fan.vertices) {
            // Exact comparison works because the same faces are summed in the same order.
            if (vertices[made].normal == normal) return made;
        }
        const Vec3& position = surface.points[corner];
        const Vec3 color = glm::mix(paint.color, paint.topColor, (position.y - bottom) / height);
        reach = std::max(reach, glm::length(position));
        vertices.push_back({position, normal, fan.Swell(surface.isLining), {ToBytes(color), 255}, finish});
        return fan.vertices.emplace_back(vertices.size() - 1);
    };

    for (const Surface::Face& face : surface.faces) {
        const Vec3 normal = UnitOrUp(surface.AreaNormal(face));
        // Fans out from the first corner, so faces should be convex: corners 0 1 2 3 give 0 1 2
        // and 0 2 3.
        for (std::size_t i = 2; i < face.size(); ++i) {
            for (const int corner : {face.front(), face[i - 1], face[i]}) list.push_back(vertexAt(corner, normal));
        }
    }
}

}  // namespace ql
