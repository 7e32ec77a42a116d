/*
 * Reads a room's text grid into rows of symbols and a terrain for each cell, then answers
 * questions about cells, world positions, rectangles and corners. The constructor fills the rows
 * first, since the legend lookups behind the terrain need them. Cells count x to the right and y
 * toward the near end, while world z falls as y grows.
 */
#include "stage/rooms/RoomLayout.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/Strings.h"

namespace ql {

RoomLayout::RoomLayout(int chapter, std::string name) : chapter_(chapter), name_(std::move(name)) {
    const Node file = ChapterFile(chapter);
    // A mirrored name has no entry of its own: it shares the plain layout's, and its rows are
    // reversed below.
    source_ = file.At("layouts").At(ReplaceAll(name_, kMirrored, ""));
    source_.AllowKeys({"grid", "center", "legend", "scene", "dressing", "scenery"});
    centerZ_ = source_["center"].Or(0.f);
    legend_ = Assets::Load("rooms/legend.yaml");
    // Later legends win, so a layout can override its chapter, and the chapter the common legend.
    for (const Node& more : {file["legend"], source_["legend"]}) {
        if (more) legend_ = legend_.MergedWith(more);
    }
    legend_ = legend_.Substituted(Node::Map({{"trapDamage", file["trapDamage"]}}));

    const Node& grid = source_.At("grid");
    for (const std::string& line : Split(Trim(grid.Text()), '\n')) {
        // Spaces are dropped before the width check, so a grid may be spaced out for reading.
        std::string& row = rows_.emplace_back(ReplaceAll(line, " ", ""));
        if (row.size() != kColumns) grid.Fail(fmt::format("row {} is not {} cells wide", rows_.size(), kColumns));
        if (IsMirrored()) std::ranges::reverse(row);
    }
    for (const Cell& cell : Cells()) {
        const Node meaning = LegendAt(cell);
        const char symbol = SymbolAt(cell);
        // Lowercase letters may lack an entry, as they mark monster posts; they become floor.
        if (!meaning && (symbol < 'a' || symbol > 'z')) grid.Fail(fmt::format("'{}' is not in the legend", symbol));
        terrain_.push_back(meaning["terrain"].Or(Terrain::Floor));
    }
    if (CellsMarked(kStart).size() != 1) grid.Fail("a room has exactly one start");
}

Node RoomLayout::ChapterFile(int chapter) {
    return Assets::Load(fmt::format("rooms/chapter{}.yaml", chapter));
}

std::vector<RoomLayout::Cell> RoomLayout::Cells() const {
    std::vector<Cell> cells;
    for (int i = 0; i < Rows() * kColumns; ++i) cells.emplace_back(i % kColumns, i / kColumns);
    return cells;
}

std::vector<RoomLayout::Cell> RoomLayout::CellsMarked(char symbol) const {
    std::vector<Cell> cells = Cells();
    std::erase_if(cells, [&](Cell cell) { return SymbolAt(cell) != symbol; });
    return cells;
}

Node RoomLayout::LegendAt(Cell cell) const {
    return legend_[std::string(1, SymbolAt(cell))];
}

Terrain RoomLayout::TerrainAt(Cell cell) const {
    // The index relies on `terrain_` being filled in the order of `Cells`, with exactly `kColumns`
    // to a row.
    return Contains(cell) ? terrain_[cell.y * kColumns + cell.x] : Terrain::Wall;
}

Vec3 RoomLayout::CenterOf(Cell cell) const {
    // Column 4 lies at x = 0 and column 0 at -4 * 1.06 = -4.24.
    return {(cell.x - (kColumns - 1) / 2.f) * kCellSize, 0, centerZ_ + ((Rows() - 1) / 2.f - cell.y) * kCellSize};
}

RoomLayout::Cell RoomLayout::CellAt(Vec3 position) const {
    // Reverses `CenterOf` by measuring from cell (0, 0); the result may lie outside the room.
    const Vec3 offset = (position - CenterOf({0, 0})) / kCellSize;
    return {std::lround(offset.x), std::lround(-offset.z)};
}

std::vector<RoomLayout::Block> RoomLayout::BlocksOf(Terrain terrain) const {
    std::vector<Block> blocks;
    for (Cell first : Cells()) {
        // `Contains` is essential: beyond the grid is wall too, so a run of wall would otherwise
        // never end.
        const auto holds = [&](Cell cell) { return Contains(cell) && TerrainAt(cell) == terrain; };
        if (!holds(first) || holds(first - Cell(1, 0))) continue;
        Cell last = first;
        while (holds(last + Cell(1, 0))) ++last.x;
        // A run joins the block ending in the row above if both span the same columns. Columns 2
        // to 4 in rows 3 and 4 make one block, (2, 3) to (4, 4); runs of different width stay
        // apart.
        const auto above = std::ranges::find_if(
            blocks, [&](const Block& block) { return block.first.x == first.x && block.last == last - Cell(0, 1); });
        if (above == blocks.end()) {
            blocks.push_back({first, last});
        } else {
            above->last = last;
        }
    }
    return blocks;
}

std::vector<RoomLayout::Cell> RoomLayout::Corners() const {
    const auto isFloor = [this](Cell cell) { return TerrainAt(cell) == Terrain::Floor; };
    std::vector<Cell> corners = Cells();
    std::erase_if(corners, [&](Cell cell) {
        return !isFloor(cell) ||
               std::ranges::none_of(std::array{Cell(-1, -1), Cell(1, -1), Cell(-1, 1), Cell(1, 1)}, [&](Cell way) {
                   // The diagonal cell is blocked while both cells beside it are open. The nook
                   // where two walls meet fails this, as its neighbours are blocked.
                   return !isFloor(cell + way) && isFloor(cell + Cell(way.x, 0)) && isFloor(cell + Cell(0, way.y));
               });
    });
    return corners;
}

}  // namespace ql
