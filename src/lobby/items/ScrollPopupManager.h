#pragma once

#include <array>
#include <string>

#include "data/records/Scrolls.h"
#include "lobby/items/TweenedPopup.h"

namespace ql {

class Label;

/// Says what a kind of scroll is for, and how many the player has.
class ScrollPopupManager : public TweenedPopup {
public:
    static Ref<ScrollPopupManager> Instance();
    void Describe(Members& members) override;

    void Open_ScrollPopup(const std::string& _scroll);

private:
    static inline Ref<ScrollPopupManager> _ins;

    std::array<Ref<Object>, kScrollKinds> arr_scroll;
    Ref<Label> label_name;
    Ref<Label> label_desc;
    Ref<Label> label_quantity;
};

}  // namespace ql
