#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ql {

class FollowTarget;
class IngameEpicWeapon;
class Label;
class Slider;
class Sprite;

/// The HP bar over an actor. A pale bar trails behind the fill, to show how much a hit took.
class HPSlider : public Component {
public:
    void Describe(Members& members) override;

    /// Fills the bar, and keeps it over `target`.
    void Set(Ref<Object> target);
    /// Makes the bar wider for more HP.
    void Set(int maxhp);
    /// The share of HP left.
    void Set(float value);
    void Set(const std::string& hp);

    /// The height on the display above which a text is clear of the bar and its badges.
    float Top() const;

    /// Adds the charge badges of the equipped weapon and armour.
    void Set_EpicWeapon();
    void Set_EpicAmorCount(int count);
    void Set_EpicWeaponCount(int count);

private:
    Routine Drain();

    Ref<Slider> slider;
    Ref<FollowTarget> uifollow;
    Ref<Slider> slider_middle;
    Ref<Label> label_hp;
    Ref<Sprite> m_spriteRealBack;
    Ref<Sprite> m_spriteBack;
    Ref<IngameEpicWeapon> m_IngameEpicWeapon;
    Ref<IngameEpicWeapon> m_IngameEpicArmor;
    float headroom_ = 0;
};

}  // namespace ql
