/*
 * Shows a countdown as a badge whose icon fills while its number falls. `Set(const EquipData&)`
 * chooses the icon and the full count, then passes the starting count to `Set(int)`, which updates
 * the badge and picks its blink.
 */
#include "stage/hud/IngameEpicWeapon.h"

#include "data/records/EquipData.h"
#include "data/records/MyValue.h"
#include "platform/scene/Members.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {
namespace {

constexpr float kNearlyFull = 0.8f;

void Blink(AlphaTween& tween, TweenStyle style, float seconds) {
    tween.style = style;
    tween.duration = seconds;
    tween.Restart();
}

}  // namespace

QL_COMPONENT(IngameEpicWeapon);

void IngameEpicWeapon::Describe(Members& members) {
    QL_FIELDS(sprite_epicweapon, sprite_epicweapon2, label_epicweapon, tween_Alpha, iMaxCount);
}

void IngameEpicWeapon::Set(const EquipData& ed) {
    const bool isWeapon = ed.Get_ItemType() == eRootEquipType::a01_Weapon;
    for (const Ref<Sprite> icon : {sprite_epicweapon, sprite_epicweapon2}) {
        icon->SetName(isWeapon ? "GameToken_8_2" : "GameToken_1_2");
    }
    // A weapon grade with the value 4 gives 28 - 8 = 20. `Set(int)` divides by this, so it must
    // not be zero.
    iMaxCount = isWeapon ? 28 - 2 * static_cast<int>(ed.Grade) : MyValue::EpicAmorCount;
    Set(isWeapon ? MyValue::EpicWeaponCount : MyValue::EpicAmorCount);
}

void IngameEpicWeapon::Set(int count) {
    // Of 20 with 5 left the fill is 0.75 and the badge is steady, with 3 left it is 0.85 and
    // blinks, and with 0 left it fades once.
    const float fill = static_cast<float>(iMaxCount - count) / iMaxCount;
    label_epicweapon->SetText(std::to_string(count));
    sprite_epicweapon->SetFill(fill);
    if (fill >= 1) {
        Blink(*tween_Alpha, TweenStyle::Once, 1);
    } else if (fill < kNearlyFull) {
        tween_Alpha->Stop();
        // A stopped tween can leave the badge half transparent.
        tween_Alpha->Target().Get<Widget>()->SetAlpha(1);
    } else if (!tween_Alpha->IsPlaying()) {
        // Started only when no tween is playing, or every new count would set the blink back to
        // its beginning.
        Blink(*tween_Alpha, TweenStyle::PingPong, 0.3f);
    }
}

}  // namespace ql
