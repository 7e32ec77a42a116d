#include "local/screens/ServiceScreen.h"

#include "platform/device/Input.h"
#include "platform/scene/App.h"
#include "platform/scene/Members.h"

namespace ql {

void ServiceScreen::Describe(Members& members) {
    QL_HANDLERS(Dismiss);
}

void ServiceScreen::Dismiss() {
    Owner().DestroyNow();
}

void ServiceScreen::OnCreated() {
    // This phase comes before the game's updates, in which it looks for the key.
    App::Subscribe(Phase::Replies, Bind(this, &ServiceScreen::TakeBackKey));
}

void ServiceScreen::TakeBackKey() {
    if (Input::TakeBackKey()) Dismiss();
}

}  // namespace ql
