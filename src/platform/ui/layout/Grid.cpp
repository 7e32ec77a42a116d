/*
 * Sets the local positions of the active children on a lattice of cells, and remembers the list it
 * worked from, so that arranging is just a comparison until that list changes.
 */
#include "platform/ui/layout/Grid.h"

#include <algorithm>

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Grid);

void Grid::Describe(Members& members) {
    QL_FIELDS(cell, columns, pivot, centersRows, sortsByName);
}

void Grid::LayOut() {
    // Remembered before any sorting, because `Arrange` compares it with a fresh list in child
    // order.
    std::vector<Ref<Object>> cells = laidOut_ = Cells();
    if (cells.empty()) return;
    if (sortsByName)
        std::ranges::stable_sort(
            cells, {}, [](Ref<Object> object) -> auto& { return object->name; });

    const int count = static_cast<int>(cells.size());
    const int perRow = columns > 0 ? columns : count;
    // Counted in steps between children: 7 in rows of 3 span 2 by 2.
    const Vec2 span(perRow - 1, (count - 1) / perRow);
    const Vec2 first = span * (Vec2(0, 1) - ShareOf(pivot));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // With 7 in rows of 3 the last row has 2 to spare, and starts one step in.
        const int spare = centersRows ? std::max((row + 1) * perRow - count, 0) : 0;
        const Vec2 place = first + Vec2(i % perRow + spare / 2.0f, -row);
        cells[i]->SetLocalPosition({place * cell, cells[i]->LocalPosition().z});
    }
}

void Grid::Arrange() {
    if (Cells() != laidOut_) LayOut();
}

std::vector<Ref<Object>> Grid::Cells() const {
    std::vector<Ref<Object>> cells = Owner().Children();
    std::erase_if(cells, [](Ref<Object> child) { return !child->IsActiveSelf() || child->IsDoomed(); });
    return cells;
}

}  // namespace ql
