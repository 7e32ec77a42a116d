#pragma once

#include "local/screens/ServiceScreen.h"

namespace ql {

class Label;
class Sprite;

/// The store's question before a purchase.
class StoreSheet : public ServiceScreen {
public:
    struct Listing {
        std::string icon;
        std::string name;
        std::string price;
    };

    /// Answers once, with whether the player accepted.
    static Ref<StoreSheet> Open(const Listing& listing, Callback<bool> onAnswer);

    void Describe(Members& members) override;
    void Accept() { Answer(true); }
    void Dismiss() override { Answer(false); }

private:
    void Answer(bool accepted);

    Ref<Sprite> icon_;
    Ref<Label> name_;
    Ref<Label> price_;
    Callback<bool> onAnswer_;
};

}  // namespace ql
