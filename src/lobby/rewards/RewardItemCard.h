#pragma once

#include <array>

#include "data/records/Enums.h"
#include "platform/scene/Component.h"

namespace ql {

class Label;
class Sprite;

/// Shows an amount of some goods, or a piece of equipment. Its template is "UI/Prefab/RewardItemCard".
class RewardItemCard : public Component {
public:
    void Describe(Members& members) override;

    void Set(eGoods goods, int amount);
    void Set(eEquipType item, eGrade grade);

private:
    enum Icon { kCurrency, kThing, kScrolls };

    void Clear();
    void ShowIcon(Icon icon, const std::string& sprite);
    void ShowCaption(const std::string& emblem, const std::string& text);

    std::array<Ref<Sprite>, 3> sprites_icon;
    /// Stands behind the caption of goods that have no icon.
    Ref<Sprite> emblem_;
    Ref<Label> label_quantity;
    Ref<Label> label_msg;
};

}  // namespace ql
