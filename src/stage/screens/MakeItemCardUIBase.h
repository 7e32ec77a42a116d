#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Grid;
class Sprite;

/// Base of the screens that list the run's loot.
class MakeItemCardUIBase : public Component {
public:
    void Describe(Members& members) override;

    /// Adds a card for each item picked up, then one for each kind of scroll.
    void MakeItemCard();

private:
    void MakeRoomForSecondRow();

    Ref<Grid> m_itemgrid;
    Ref<Object> go_itemprefab;
    /// For a screen that grows with its loot instead of scrolling: its back, and what stands at the grid's edge.
    Ref<Sprite> sprite_back;
    Ref<Object> wait;
    /// Stands in for the cards when there are none.
    Ref<Object> noLoot_;
};

}  // namespace ql
