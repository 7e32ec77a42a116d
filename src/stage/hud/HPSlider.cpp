/*
 * Drives an HP bar built from two sliders. `Set(float)` moves the front one at once and starts
 * `Drain`, which lowers the one behind it frame by frame until they meet. The charge badges exist
 * only after `Set_EpicWeapon` has found fitting equipment; without them the count setters do
 * nothing.
 */
#include "stage/hud/HPSlider.h"

#include <algorithm>

#include "data/tables/Table_Equip.h"
#include "framework/KXUtil.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/FollowTarget.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Sprite.h"
#include "stage/hud/IngameEpicWeapon.h"

namespace ql {
namespace {

constexpr float kFrameMargin = 4;
constexpr float kDrainPerSecond = 0.5f;
/// Where two badges stand, either side of the middle.
constexpr float kBadgeX = 19;
constexpr float kBadgeY = 40;

Ref<IngameEpicWeapon> AddBadge(Object& bar, const EquipData& item, float x) {
    const auto badge = KXUtil::Get_Clone<IngameEpicWeapon>("UI/InGamePrefab/InGameEpicWeaponUI", bar, {x, kBadgeY, 0});
    badge->Set(item);
    return badge;
}

}  // namespace

QL_COMPONENT(HPSlider);

void HPSlider::Describe(Members& members) {
    QL_FIELDS(slider, uifollow, slider_middle, label_hp, m_spriteRealBack, m_spriteBack, headroom_);
}

void HPSlider::Set(Ref<Object> target) {
    uifollow->target = target;
    slider->SetValue(1);
    slider_middle->SetValue(1);
}

void HPSlider::Set(int maxhp) {
    // One unit of width for every ten HP, within limits: 850 HP gives 85, 300 gives 60 and 5000
    // gives 120.
    const float width = std::clamp(maxhp / 10, 60, 120);
    for (const Ref<Sprite> part : {slider->foreground, slider->background, slider_middle->foreground}) {
        part->SetWidth(width);
    }
    m_spriteRealBack->SetSize(m_spriteBack->Size() + kFrameMargin);
}

void HPSlider::Set(float value) {
    slider->SetValue(value);
    StartTask(Drain());
}

void HPSlider::Set(const std::string& hp) {
    label_hp->SetText(hp);
}

// Each hit starts its own, so a flurry drains faster.
Routine HPSlider::Drain() {
    do {
        // While time stands still each step would be zero, so the routine ends and the pale bar
        // waits for the next `Set(float)`.
        if (Time::Delta() == 0) co_return;
        co_await NextFrame();
        // A drop from 1 to 0.6 takes 0.8 seconds with one routine, and about half that with two.
        slider_middle->SetValue(slider_middle->Value() - kDrainPerSecond * Time::Delta());
    } while (slider_middle->Value() > slider->Value());
    // Corrects the last step's overshoot. After a heal the pale bar is the lower one, and this
    // lifts it to the fill.
    slider_middle->SetValue(slider->Value());
}

float HPSlider::Top() const {
    return Owner().LocalPosition().y + headroom_;
}

void HPSlider::Set_EpicWeapon() {
    const ItemRef weapon = Table_Equip::Instance()->Get_EquipItemData(eRootEquipType::a01_Weapon);
    const ItemRef armor = Table_Equip::Instance()->Get_EquipItemData(eRootEquipType::a02_Armor);
    // Armour goes first, because the weapon's place depends on it: -19 beside an armour badge, 0
    // when alone.
    if (armor && armor->Grade >= eGrade::a04_Epic) m_IngameEpicArmor = AddBadge(Owner(), *armor, kBadgeX);
    if (weapon) m_IngameEpicWeapon = AddBadge(Owner(), *weapon, m_IngameEpicArmor ? -kBadgeX : 0);
}

void HPSlider::Set_EpicAmorCount(int count) {
    if (m_IngameEpicArmor) m_IngameEpicArmor->Set(count);
}

void HPSlider::Set_EpicWeaponCount(int count) {
    if (m_IngameEpicWeapon) m_IngameEpicWeapon->Set(count);
}

}  // namespace ql
