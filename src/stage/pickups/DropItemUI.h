#pragma once

#include <string>
#include <vector>

#include "data/records/Enums.h"
#include "platform/scene/Component.h"

namespace ql {

class Sprite;

/// The picture over a dropped item or scroll.
class DropItemUI : public Component {
public:
    void Describe(Members& members) override;

    /// Follows the pick-up `target`, and goes when that is collected.
    void Set(eGoods goods, const std::string& itemicon, Ref<Object> target);

private:
    Ref<Sprite> sprite_item;
    Ref<Object> go_scroll;
    std::vector<Ref<Object>> gos_scroll;
};

}  // namespace ql
