/*
 * Shows a listing and passes the player's choice to a callback. Accepting and dismissing both end
 * in Answer.
 */
#include "local/screens/StoreSheet.h"

#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

QL_COMPONENT(StoreSheet);

Ref<StoreSheet> StoreSheet::Open(const Listing& listing, Callback<bool> onAnswer) {
    const Ref<StoreSheet> sheet = Create<StoreSheet>("StoreSheet");
    sheet->icon_->SetName(listing.icon);
    sheet->name_->SetText(listing.name);
    sheet->price_->SetText("[s]" + listing.price);
    sheet->onAnswer_ = std::move(onAnswer);
    return sheet;
}

void StoreSheet::Describe(Members& members) {
    ServiceScreen::Describe(members);
    QL_FIELDS(icon_, name_, price_);
    QL_HANDLERS(Accept);
}

void StoreSheet::Answer(bool accepted) {
    // Calls the base's version by name: this class's own Dismiss leads back to Answer and would
    // never end.
    ServiceScreen::Dismiss();
    onAnswer_(accepted);
}

}  // namespace ql
