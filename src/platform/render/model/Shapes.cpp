/*
 * Cuts shapes into polygon surfaces, as finely as the tessellation asks. Most round shapes become
 * a profile that is turned about y, while boxes, slabs and tubes are rings joined in a row. Rings
 * run counterclockwise as seen from the end they advance towards, which makes the side faces look
 * outward. The builders may leave coincident points and collapsed faces, and rely on the weld at
 * the very end to remove them.
 */
#include "platform/render/model/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include <glm/gtx/spline.hpp>

namespace ql {
namespace {

using Ring = Surface::Ring;

// Faces cannot differ by more than 180 degrees, so with this threshold the whole surface is shaded
// as one curve.
constexpr float kNeverCreased = 180;

int SidesFor(float radius, const Tessellation& tessellation) {
    // A polygon strays from its circle by radius / sides², so the count grows with the radius's root.
    const float sides = tessellation.sides > 0 ? tessellation.sides : std::min(2.5f + 12 * std::sqrt(radius), 20.f);
    // Detail applies after the cap: a radius of 0.25 gives 8.5 sides, rounded to 9, or 5 at detail
    // 0.6, while 20 sides can still become 40 at detail 2.
    return std::max(3, static_cast<int>(std::lround(sides * tessellation.detail)));
}

int CurveSteps(const Tessellation& tessellation) {
    // Details up to 1 give one step, which joins the written points directly; 2 gives two.
    return static_cast<int>(std::ceil(tessellation.detail));
}

bool IsFullTurn(const Vec2& arc) {
    return arc.y - arc.x >= 360;
}

/// Evenly spaced (sine, cosine) pairs from one end of an arc to the other.
std::vector<Vec2> AlongArc(const Vec2& arc, int sides) {
    // A quarter turn at 12 sides takes 3 steps and gives 4 directions, as both ends are included.
    // The minimum of two keeps a narrow slice from becoming one flat face.
    const int steps = std::max(2, static_cast<int>(std::ceil(sides * (arc.y - arc.x) / 360)));
    std::vector<Vec2> directions;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(glm::mix(arc.x, arc.y, static_cast<float>(i) / steps));
        directions.emplace_back(std::sin(angle), std::cos(angle));
    }
    return directions;
}

/// The curve through `points`, with `steps` segments from each to the next.
template <typename Point>
std::vector<Point> Curve(const std::vector<Point>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    // Past its ends an open curve repeats the end point, and a closed one goes on round.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        for (int step = 0; step < steps; ++step) {
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / steps));
        }
    }
    // Segments leave out their far end, so an open curve still needs its last point: 4 points at 2
    // steps give 7, or 8 when closed.
    if (!closed) curve.push_back(points.back());
    return curve;
}

Surface Revolve(const std::vector<Vec2>& profile, const Vec2& arc, int sides) {
    std::vector<Vec2> directions = AlongArc(arc, sides);
    // The last direction of a full turn repeats the first, and the closed loft joins them instead.
    // A shorter arc keeps both, and its ends stay open.
    if (IsFullTurn(arc)) directions.pop_back();
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        // A curve may swing past the axis, where a negative radius would turn the faces inside
        // out.
        const float radius = std::max(point.x, 0.f);
        for (const Vec2& direction : directions) ring.emplace_back(direction.x * radius, point.y, direction.y * radius);
    }
    Surface surface;
    surface.AddLoft(rings, IsFullTurn(arc));
    return surface;
}

void AddCappedLoft(Surface& surface, const std::vector<Ring>& rings) {
    surface.AddLoft(rings);
    // Reversed, so that this cap faces away from the loft as the last one does.
    surface.AddFace(Ring(rings.front().rbegin(), rings.front().rend()));
    surface.AddFace(rings.back());
}

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// Positive when the outline runs counterclockwise, with x to the right and y up.
float SignedArea(const std::vector<Vec2>& outline) {
    float sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) sum += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return sum / 2;
}

/// Cuts an outline of positive area into triangles, always taking the ear with the shortest cut.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto cutLength = [&](const std::array<int, 3>& corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const auto inside = [&](int other) {
            const Vec2 p = outline[other];
            return std::ranges::count(corner, other) == 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // An ear is a convex corner whose triangle holds no other remaining point, not even on its
        // edge.
        const bool isEar = Cross(b - a, c - b) > 0 && std::ranges::none_of(left, inside);
        return isEar ? glm::distance(a, c) : INFINITY;
    };

    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        std::vector<float> cuts;
        for (std::size_t i = 0; i < left.size(); ++i) cuts.push_back(cutLength(cornerAt(i)));
        // If no corner is an ear, the lengths are all infinite and the first corner goes, so the
        // loop still ends, with two triangles fewer than there were points.
        const auto best = std::ranges::min_element(cuts) - cuts.begin();
        triangles.push_back(cornerAt(best));
        left.erase(left.begin() + best);
    }
    return triangles;
}

Ring InsetRing(const std::vector<Vec2>& outline, float inset, float z) {
    constexpr float kSharpestMitre = 0.5f;
    // The left of an edge is inward for a counterclockwise outline. The small floor avoids a
    // division by zero where points coincide.
    const auto inward = [](const Vec2& edge) { return Vec2(-edge.y, edge.x) / std::max(glm::length(edge), 1e-6f); };
    Ring ring;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = inward(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 after = inward(outline[(i + 1) % outline.size()] - outline[i]);
        // Moves both edges in by the same distance: in a unit square the corner (1, 0) has the
        // mitre (-1, 1), so an inset of 0.1 puts it at (0.9, 0.1). The floor under the divisor
        // stops a sharp corner from shooting far off.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kSharpestMitre);
        ring.emplace_back(outline[i] + mitre * inset, z);
    }
    return ring;
}

Surface Build(const BoxShape& box, const Tessellation& tessellation) {
    const Vec3 half = box.size / 2.f;
    // Below detail 1 the edges stay square. Otherwise the radius stops at half the shortest side,
    // so that opposite roundings do not overlap.
    const float round = tessellation.detail < 1 ? 0 : std::min({box.round, half.x, half.y, half.z});
    const int steps = CurveSteps(tessellation) * std::max(1, tessellation.sides / 4 - 1);
    const auto quarter = [&](int index, int step) {
        return glm::radians(90 * (index + static_cast<float>(step) / steps));
    };
    constexpr std::array<Vec2, 4> kCorners = {{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};

    std::vector<Ring> rings;
    // The lower rounding takes pitch from -90 to 0 and the upper one from 0 to 90; the gap between
    // them becomes the upright sides. Without rounding the rows of a level coincide until they are
    // welded.
    for (const int level : {-1, 0}) {
        for (int row = 0; row <= steps; ++row) {
            const float pitch = quarter(level, row);
            const float y = (level < 0 ? round - half.y : half.y - round) + round * std::sin(pitch);
            // The taper sets in evenly with height: one of 0.5 leaves 0.75 of the width halfway
            // up.
            const Vec2 taper = glm::mix(Vec2(1), box.taper, y / box.size.y + 0.5f);
            Ring& ring = rings.emplace_back();
            for (int corner = 0; corner < 4; ++corner) {
                for (int step = 0; step <= steps; ++step) {
                    const float yaw = quarter(corner, step);
                    const Vec2 point = kCorners[corner] * (Vec2(half.x, half.z) - round) +
                                       Vec2(std::sin(yaw), std::cos(yaw)) * (round * std::max(std::cos(pitch), 0.f));
                    ring.emplace_back(point.x * taper.x, y, point.y * taper.y);
                }
            }
        }
    }
    Surface surface;
    AddCappedLoft(surface, rings);
    return surface;
}

Surface Build(const BallShape& ball, const Tessellation& tessellation) {
    const int sides = SidesFor((ball.radii.x + ball.radii.y + ball.radii.z) / 3, tessellation);
    std::vector<Vec2> profile;
    // The sine is the height and the cosine the distance from the axis. The ball is built with
    // radius 1 and stretched afterwards.
    for (const Vec2& latitude : AlongArc(ball.band, sides + 1)) profile.emplace_back(latitude.y, latitude.x);
    Surface surface = Revolve(profile, ball.arc, sides);
    for (Vec3& point : surface.points) point *= ball.radii;
    surface.creaseDegrees = kNeverCreased;
    return surface;
}

Surface Build(const LatheShape& lathe, const Tessellation& tessellation) {
    const float radius = std::ranges::max(lathe.profile, {}, [](const Vec2& point) { return point.x; }).x;
    const int steps = lathe.smooth ? CurveSteps(tessellation) : 1;
    Surface surface = Revolve(Curve(lathe.profile, steps, false), lathe.arc, SidesFor(radius, tessellation));
    // The right angle at a cylinder's rim stays sharp, while five or more sides, at most 72
    // degrees apart, blend into one.
    surface.creaseDegrees = lathe.smooth ? kNeverCreased : 75;
    return surface;
}

Surface Build(const RingShape& ring, const Tessellation& tessellation) {
    std::vector<Vec2> profile;
    // The cross-section starts at the bottom and goes outward first, so that the faces look out.
    // Its last point repeats the first, and welding closes the seam.
    for (const Vec2& around :
         AlongArc({-90, 270}, SidesFor(ring.thickness, {.sides = 4, .detail = tessellation.detail}))) {
        profile.emplace_back(ring.radius + around.y * ring.thickness, around.x * ring.thickness);
    }
    Surface surface = Revolve(profile, ring.arc, SidesFor(ring.radius, tessellation));
    surface.creaseDegrees = kNeverCreased;
    return surface;
}

Surface Build(const SlabShape& slab, const Tessellation& tessellation) {
    std::vector<Vec2> outline = Curve(slab.outline, slab.smooth ? CurveSteps(tessellation) : 1, true);
    // Cutting, insetting and the direction of the side faces all rely on a counterclockwise
    // outline.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const float half = slab.depth / 2;
    const float shoulder = std::max(half - slab.bevel, 0.f);
    // A depth of 0.2 with a bevel of 0.03 puts the rings at z = -0.1, -0.07, 0.07 and 0.1, the
    // outer two inset. They keep the outline's point order, so triangles cut from the outline can
    // index them too.
    const std::array rings = {InsetRing(outline, slab.bevel, -half), InsetRing(outline, 0, -shoulder),
                              InsetRing(outline, 0, shoulder), InsetRing(outline, slab.bevel, half)};
    Surface surface;
    if (slab.depth > 0) surface.AddLoft(rings);
    for (const auto& [a, b, c] : Triangulate(outline)) {
        surface.AddFace(std::array{rings.back()[a], rings.back()[b], rings.back()[c]});
        if (slab.depth > 0) surface.AddFace(std::array{rings.front()[c], rings.front()[b], rings.front()[a]});
    }
    return surface;
}

Surface Build(const DiscShape& disc, const Tessellation& tessellation) {
    constexpr float kRounderThanSolids = 2;
    const float radius = std::max(disc.radii.x, disc.radii.y);
    // This doubles the radius, not the count: 0.25 gives 11 sides where a solid gets 9.
    const std::vector<Vec2> rim = AlongArc(disc.arc, SidesFor(radius * kRounderThanSolids, tessellation));
    Surface surface;
    for (std::size_t i = 1; i < rim.size(); ++i) {
        // The rim runs clockwise from the top, so the later point goes first to make the face look
        // towards +z.
        surface.AddFace(std::array{Vec3(0), Vec3(rim[i] * disc.radii, 0), Vec3(rim[i - 1] * disc.radii, 0)});
    }
    return surface;
}

Surface Build(const TubeShape& tube, const Tessellation& tessellation) {
    const float widest = std::ranges::max(tube.path, {}, [](const Vec4& point) { return point.w; }).w;
    const std::vector<Vec4> path = Curve(tube.path, tube.path.size() > 2 ? CurveSteps(tessellation) : 1, false);
    std::vector<Vec2> directions = AlongArc({90, 450}, SidesFor(widest, tessellation));
    directions.pop_back();

    std::vector<Ring> rings;
    Vec3 across(1, 0, 0);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = glm::normalize(Vec3(path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1]));
        // The frame is carried from point to point, which limits twisting. Where the path runs
        // nearly along `across`, it starts anew; the 0.01 keeps the product from vanishing when
        // the path follows z.
        if (std::abs(glm::dot(across, along)) > 0.9f) across = glm::cross(along, Vec3(0, 0.01f, 1));
        across = glm::normalize(across - along * glm::dot(across, along));
        const Vec3 through = glm::cross(across, along) * tube.flatten;
        Ring& ring = rings.emplace_back();
        for (const Vec2& direction : directions) {
            ring.push_back(Vec3(path[i]) + (across * direction.x + through * direction.y) * std::max(path[i].w, 0.f));
        }
    }
    Surface surface;
    AddCappedLoft(surface, rings);
    surface.creaseDegrees = kNeverCreased;
    return surface;
}

}  // namespace

Surface BuildSurface(const Shape& shape, const Tessellation& tessellation) {
    Surface surface = std::visit([&](const auto& kind) { return Build(kind, tessellation); }, shape);
    // Merging coincident points lets neighbouring faces share corners at poles, seams and absent
    // bevels.
    surface.Weld();
    return surface;
}

}  // namespace ql
