#pragma once

#include "platform/scene/Component.h"

namespace ql {

class AlphaTween;
class Label;
class Sprite;
struct EquipData;

/// A badge over the heroine's HP bar that fills up as her weapon or armour charges, and blinks when it is nearly there.
class IngameEpicWeapon : public Component {
public:
    void Describe(Members& members) override;

    void Set(const EquipData& ed);
    /// The shots or hits still to go.
    void Set(int count);

private:
    Ref<Sprite> sprite_epicweapon;
    Ref<Sprite> sprite_epicweapon2;
    Ref<Label> label_epicweapon;
    Ref<AlphaTween> tween_Alpha;
    int iMaxCount = 20;
};

}  // namespace ql
