#pragma once

#include "lobby/items/TweenedPopup.h"

namespace ql {

class Label;

/// Sells energy for gems, or gives a little for a video a few times a day.
class BuyEnergy : public TweenedPopup {
public:
    void Describe(Members& members) override;

    void Set();
    void Set_UI();
    void OnClick_Buy();
    void OnClick_AD();

private:
    void OnUpdate() override;
    void ClaimVideoEnergy();
    void CountVideo();

    Ref<Label> label_advalue;
};

}  // namespace ql
