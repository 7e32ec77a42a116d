/*
 * Builds scene and template descriptions in memory from the room files, in place of stored assets.
 * `DescribeAsset` is registered as an asset source and sorts requests by path: a stage path leads
 * to `DescribeStage`, which sets out the start, monsters, waypoints and fixtures, and a map path
 * to `DescribeGeometry`, which adds the sun, scenery and colliders. Both work from a `RoomLayout`,
 * so their positions agree. Descriptions are layered with `MergedWith`, where the later one wins.
 */
#include "stage/rooms/RoomScenes.h"

#include <fmt/core.h>

#include "platform/core/Assets.h"
#include "platform/core/Strings.h"
#include "stage/rooms/RoomScenery.h"

namespace ql {
namespace {

using Cell = RoomLayout::Cell;
using Entries = std::vector<Node::Entry>;

constexpr float kStandingHeight = 0.25f;
constexpr int kOuterWallCells = 4;

Node Numbers(Vec3 v) {
    const auto number = [](float value) { return Node::Scalar(fmt::format("{}", value)); };
    return Node::List({number(v.x), number(v.y), number(v.z)});
}

Node Only(std::string key, Node value) {
    return Node::Map({{std::move(key), std::move(value)}});
}

Node Holding(Entries children) {
    return Only("children", Node::Map(std::move(children)));
}

Node StandingOn(const RoomLayout& layout, Cell cell) {
    return Only("at", Numbers(WithY(layout.CenterOf(cell), kStandingHeight)));
}

void AddNumbered(Entries& children, std::string_view name, Node description) {
    // The number counts all children so far, not those of that name, which keeps the keys
    // distinct. After the sun and the scenery, the first outer wall is "OuterWall 3".
    children.emplace_back(fmt::format("{} {}", name, children.size() + 1), std::move(description));
}

Entries Monsters(const RoomLayout& layout, const Node& posts) {
    Entries monsters;
    for (const auto& [letters, written] : posts.Entries()) {
        const Node monster =
            written.IsMap() ? written : Only("use", Node::Scalar("Monster/" + written.Text(), written));
        // The key is a set of letters: "ab" puts the same monster on the cells marked a and on
        // those marked b.
        for (const char letter : letters) {
            const std::vector<Cell> cells = layout.CellsMarked(letter);
            // A letter missing from the grid is reported, since its monsters would otherwise
            // silently not appear.
            if (cells.empty()) written.Fail(fmt::format("{} has no post '{}'", layout.Name(), letter));
            for (const Cell& cell : cells) {
                const Node facingTheDoor = StandingOn(layout, cell).MergedWith(Only("turn", Node::Scalar("180")));
                // The stage's own entry is merged last, so it can override the position and the
                // turn. The name is the last part of the template's path.
                AddNumbered(monsters, Split(monster.At("use").Text(), '/').back(), facingTheDoor.MergedWith(monster));
            }
        }
    }
    return monsters;
}

/// A fixture is named after its symbol, and its `at` counts from the middle of its cell.
Entries Fixtures(const RoomLayout& layout) {
    Entries fixtures;
    std::map<char, int> counts;
    for (const Cell& cell : layout.Cells()) {
        const Node fixture = layout.LegendAt(cell)["place"];
        if (!fixture) continue;
        // In a mirrored room the offset is mirrored with the grid: 0.5 to the right of the cell's
        // middle becomes 0.5 to the left.
        const Vec3 flip(layout.IsMirrored() ? -1 : 1, 1, 1);
        const Vec3 position = layout.CenterOf(cell) + fixture["at"].Or(Vec3()) * flip;
        // Counted per symbol in grid order, so T1 and T2 keep their names when other symbols are
        // added, but an earlier T renumbers them.
        fixtures.emplace_back(fmt::format("{}{}", layout.SymbolAt(cell), ++counts[layout.SymbolAt(cell)]),
                              fixture.MergedWith(Only("at", Numbers(position))));
    }
    return fixtures;
}

Entries Waypoints(const RoomLayout& layout) {
    Entries waypoints;
    for (const Cell& cell : layout.Corners()) AddNumbered(waypoints, "Point", StandingOn(layout, cell));
    return waypoints;
}

void AddColliders(Entries& children, const RoomLayout& layout, const std::string& kind,
                  const std::vector<RoomLayout::Block>& blocks) {
    for (const auto& [first, last] : blocks) {
        // Both corners belong to the block, hence the 1: (2, 3) to (4, 4) is 3 by 2 cells, or 3.18
        // by 2.12 units.
        const Vec2 size = Vec2(last - first + 1) * RoomLayout::kCellSize;
        AddNumbered(children, kind,
                    Node::Map({{"use", Node::Scalar("Map/Kit/" + kind)},
                               {"at", Numbers((layout.CenterOf(first) + layout.CenterOf(last)) / 2.f)},
                               {"scale", Numbers({size.x, 1, size.y})}}));
    }
}

std::vector<RoomLayout::Block> OuterWalls(const RoomLayout& layout) {
    const Cell size(RoomLayout::kColumns, layout.Rows());
    const Cell first(-kOuterWallCells);
    const Cell last = size + kOuterWallCells - 1;
    // Far, near, left and right. With 11 rows the far wall spans (-4, -4) to (12, -1) and the left
    // one (-4, -4) to (-1, 14); they overlap at the corners, which leaves no gap.
    return {{first, {last.x, -1}}, {{first.x, size.y}, last}, {first, {-1, last.y}}, {{size.x, first.y}, last}};
}

/// Answers for "scenes/Map_1_<chapter>_<stage>.yaml" and "templates/Map/<chapter>/<layout>/MapPrefab.yaml".
Node DescribeAsset(const std::string& path) {
    if (path.starts_with("scenes/Map_1_")) {
        // "scenes/Map_1_2_5" splits into "scenes/Map", "1", "2" and "5", so the chapter is part 2
        // and the stage part 3.
        const std::vector<std::string> numbers = Split(ReplaceAll(path, ".yaml", ""), '_');
        return DescribeStage(Parse<int>(numbers.at(2)), Parse<int>(numbers.at(3)));
    }
    if (path.starts_with("templates/Map/") && path.ends_with("/MapPrefab.yaml")) {
        const std::vector<std::string> names = Split(path, '/');
        return DescribeGeometry(RoomLayout(Parse<int>(names.at(2)), names.at(3)));
    }
    // An empty node means the path is not one of these two kinds.
    return {};
}

// The constant exists for its initializer, which registers the source during program start-up.
const bool kIsSource = Assets::AddSource(DescribeAsset);

}  // namespace

Node StageEntry(int chapter, int stage) {
    // An unknown stage gives an empty entry, which `DescribeStage` checks for. `LayoutOfStage`
    // does not, so its stage must exist.
    return RoomLayout::ChapterFile(chapter).At("stages")[std::to_string(stage)];
}

RoomLayout LayoutOfStage(int chapter, int stage) {
    return {chapter, StageEntry(chapter, stage).At("layout").Text()};
}

Node DescribeStage(int chapter, int stage) {
    const Node entry = StageEntry(chapter, stage);
    if (!entry) return {};
    entry.AllowKeys({"layout", "monsters", "scene"});
    const RoomLayout layout = LayoutOfStage(chapter, stage);
    // Chapter and layout name, the same two parts that `DescribeAsset` reads from a map path.
    const Node mapName = Only("mapName", Node::Scalar(fmt::format("{}/{}", chapter, layout.Name()), entry));
    // Taking the front is sound because the layout's constructor insists on exactly one start.
    const Cell start = layout.CellsMarked(RoomLayout::kStart).front();

    Node scene = Holding({{"MapInfo", StandingOn(layout, start).MergedWith(Only("MapInfo", mapName))},
                          {"MonsterInfo", Holding(Monsters(layout, entry["monsters"]))},
                          {"MoveObjectPoint", Holding(Waypoints(layout))},
                          {"Fixtures", Holding(Fixtures(layout))}});
    for (const Cell& cell : layout.Cells()) {
        if (const Node changes = layout.LegendAt(cell)["scene"]) scene = scene.MergedWith(changes);
    }
    // From general to particular, after the legend's changes: chapter, layout, then stage, so the
    // stage has the last word.
    for (const Node& changes : {RoomLayout::ChapterFile(chapter)["scene"], layout.Source()["scene"], entry["scene"]}) {
        if (changes) scene = scene.MergedWith(changes);
    }
    return scene;
}

Node DescribeGeometry(const RoomLayout& layout) {
    const Node scenery = Node::Map(
        {{"chapter", Node::Scalar(std::to_string(layout.Chapter()))}, {"layout", Node::Scalar(layout.Name())}});
    const Node sun = RoomScenery::LookOf(layout.Chapter()).At("sun").MergedWith(Only("MapLight", Node::Map({})));
    Entries children{{"Sun", sun}, {"Scenery", Only("RoomScenery", scenery)}};
    AddColliders(children, layout, "OuterWall", OuterWalls(layout));
    // Floor needs no collider. The terrain's name also selects its template, so "Wall" uses
    // "Map/Kit/Wall".
    for (const Terrain terrain : {Terrain::Wall, Terrain::Water}) {
        AddColliders(children, layout, EnumName(terrain), layout.BlocksOf(terrain));
    }
    return Holding(std::move(children));
}

}  // namespace ql
