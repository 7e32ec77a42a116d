#pragma once

#include <array>

#include "data/records/Scrolls.h"
#include "data/tables/Table_Equip.h"
#include "lobby/items/TweenedPopup.h"
#include "platform/audio/Audio.h"

namespace ql {

class Label;
class Sprite;

/// Asks before an item is broken down into gold and scrolls, and shows how much of each it gives.
class DecompositionPopup : public TweenedPopup {
public:
    static Ref<DecompositionPopup> Instance();
    void Describe(Members& members) override;

    void Set(ItemRef _ed);
    void OnClick_Decomposition();

private:
    static inline Ref<DecompositionPopup> _ins;

    SoundClip m_AudioClip;
    Ref<Sprite> plate_;
    Ref<Object> go_ItemSprite;
    Ref<Label> label_ReturnGold;
    Ref<Label> label_ReturnScroll;
    std::array<Ref<Object>, kScrollKinds> gos_Scroll;

    ItemRef m_EquipData;
};

}  // namespace ql
