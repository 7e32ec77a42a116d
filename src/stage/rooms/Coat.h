#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "stage/rooms/RoomLayout.h"

namespace ql {

/// The places of a room that a coat can cover; docs/rooms.md says what each is.
QL_ENUM(Site, Floor, Open, Wall, Water, Bank, WallFoot, Side, Far, Near);
QL_ENUM(Spin, None, Quarters, Any);

/// One rule of a chapter's look: what goes on which cells of a room, and how it varies. It comes out the same whenever
/// it is laid on the same layout.
class Coat {
public:
    struct Dab {
        Node subject;  ///< one of the rule's `models` or `templates`
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        float brightness = 1;
    };

    Coat(const std::string& name, Node rule, const RoomLayout& layout);

    std::vector<Dab> Lay(const Node& subjects);

private:
    using Cell = RoomLayout::Cell;

    struct Spot {
        Cell cell;
        int row = 0;  ///< from the near end inside the room, and from the room outside it
        float turn = 0;
    };

    std::vector<Spot> Spots() const;
    std::vector<Spot> Inside(Site site) const;
    std::vector<Spot> Outside(Site site) const;
    bool Admits(const Spot& spot) const;
    const Node& Pick(const std::vector<Node>& subjects, Cell cell);
    Dab DabAt(const Spot& spot, Node subject);

    Node rule_;
    const RoomLayout& layout_;
    Random random_;
    Vec2 noiseOrigin_;
};

}  // namespace ql
