#pragma once

#include <vector>

#include "platform/ui/layout/Arranger.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {

/// Lines its active children up in rows, left to right and downwards. It does so by itself whenever they come or go.
class Grid : public Arranger {
public:
    void Describe(Members& members) override;

    /// Lays the children out now; needed after renaming them.
    void LayOut();
    void Arrange() override;

    /// From one child to the next.
    Vec2 cell{100, 100};
    /// 0 for one long row.
    int columns = 0;
    /// Which spot of the block of children's positions is at the grid's own.
    Spot pivot = Spot::TopLeft;
    /// Puts a row that isn't full in the middle.
    bool centersRows = false;
    bool sortsByName = false;

private:
    std::vector<Ref<Object>> Cells() const;

    std::vector<Ref<Object>> laidOut_;
};

}  // namespace ql
