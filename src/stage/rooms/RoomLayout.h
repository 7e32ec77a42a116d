#pragma once

#include <string>
#include <vector>

#include "platform/core/Node.h"

namespace ql {

QL_ENUM(Terrain, Floor, Wall, Water);

/// The floor plan of a room, read from a text grid (see docs/rooms.md). Row 0 is the far end, at the top of the screen.
class RoomLayout {
public:
    using Cell = glm::ivec2;

    /// A rectangle of cells, both corners included.
    struct Block {
        Cell first, last;
    };

    static constexpr int kColumns = 9;
    /// Nine of these leave a strip of each outer wall in view.
    static constexpr float kCellSize = 1.06f;
    static constexpr char kStart = 'P';
    /// Follows a layout's name to flip it from left to right.
    static constexpr std::string_view kMirrored = ".mirrored";

    RoomLayout(int chapter, std::string name);

    /// assets/rooms/chapterN.yaml.
    static Node ChapterFile(int chapter);

    int Chapter() const { return chapter_; }
    const std::string& Name() const { return name_; }
    bool IsMirrored() const { return name_.ends_with(kMirrored); }
    /// The layout's entry in its chapter's file.
    const Node& Source() const { return source_; }

    int Rows() const { return rows_.size(); }
    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < Rows(); }
    /// Every cell, row by row.
    std::vector<Cell> Cells() const;
    std::vector<Cell> CellsMarked(char symbol) const;
    char SymbolAt(Cell cell) const { return rows_.at(cell.y).at(cell.x); }
    /// The legend's entry for the cell; absent for a monster's post.
    Node LegendAt(Cell cell) const;
    /// All around the room is wall.
    Terrain TerrainAt(Cell cell) const;
    /// The middle of a cell, on the ground. Cells outside the room have one too.
    Vec3 CenterOf(Cell cell) const;
    Cell CellAt(Vec3 position) const;

    /// The cells of that terrain, joined into a few rectangles.
    std::vector<Block> BlocksOf(Terrain terrain) const;
    /// The floor cells that lie diagonally off a corner of a wall or pond: where one turns to get round it.
    std::vector<Cell> Corners() const;

private:
    int chapter_;
    std::string name_;
    Node source_;
    Node legend_;
    float centerZ_;
    std::vector<std::string> rows_;
    std::vector<Terrain> terrain_;
};

}  // namespace ql
