/*
 * Turns the keys of one written piece into a shape, filling in defaults for what is left out. The
 * first shape key found wins, in the order of the tests, and a piece with none is a mere group and
 * gives nothing. Point lists are checked for length here, since the code that builds surfaces
 * takes enough points for granted.
 */
#include "platform/render/model/ShapeReader.h"

#include <fmt/core.h>

namespace ql {
namespace {

template <class Point>
std::vector<Point> ReadPoints(const Node& list, std::size_t fewest) {
    if (list.Items().size() < fewest) list.Fail(fmt::format("expected at least {} points", fewest));
    return list.As<std::vector<Point>>();
}

std::vector<Vec2> ConeProfile(const Node& cone) {
    const auto numbers = cone.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 3) cone.Fail("expected one or two radii and a height");
    const float height = numbers.back();
    // A floor, a side and a lid, standing on y = 0: the numbers 0.5, 0.2 and 1 give (0, 0), (0.5,
    // 0), (0.2, 1) and (0, 1). With one radius the last two points coincide, and welding drops the
    // faces between them.
    return {{0, 0}, {numbers[0], 0}, {numbers.size() == 3 ? numbers[1] : 0, height}, {0, height}};
}

}  // namespace

std::optional<Shape> ReadShape(const Node& piece, float flatten) {
    const Vec2 arc = piece["arc"].Or(Vec2(0, 360));
    const bool smooth = piece["smooth"].Or(false);
    if (const Node& box = piece["box"]) {
        return BoxShape{.size = box.As<Vec3>(), .round = piece["round"].Or(0.f), .taper = piece["taper"].Or(Vec2(1))};
    }
    if (const Node& ball = piece["ball"]) {
        return BallShape{.radii = ball.As<Vec3>(), .band = piece["band"].Or(Vec2(-90, 90)), .arc = arc};
    }
    if (const Node& cone = piece["cone"]) return LatheShape{.profile = ConeProfile(cone), .arc = arc};
    if (const Node& lathe = piece["lathe"]) {
        return LatheShape{.profile = ReadPoints<Vec2>(lathe, 2), .arc = arc, .smooth = smooth};
    }
    if (const Node& ring = piece["ring"]) {
        return RingShape{.radius = ring.As<Vec2>().x, .thickness = ring.As<Vec2>().y, .arc = arc};
    }
    if (const Node& tube = piece["tube"]) return TubeShape{.path = ReadPoints<Vec4>(tube, 2), .flatten = flatten};
    if (const Node& slab = piece["slab"]) {
        return SlabShape{.outline = ReadPoints<Vec2>(slab, 3),
                         .depth = piece["depth"].Or(0.f),
                         .bevel = piece["bevel"].Or(0.f),
                         .smooth = smooth};
    }
    if (const Node& disc = piece["disc"]) return DiscShape{.radii = disc.As<Vec2>(), .arc = arc};
    return std::nullopt;
}

}  // namespace ql
