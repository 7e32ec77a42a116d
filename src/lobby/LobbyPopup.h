#pragma once

#include "framework/screens/Clones.h"
#include "platform/scene/Component.h"

namespace ql {

/// Base of a popup that stays in the lobby's scene, hidden between uses, and holds the back key while it is open.
class LobbyPopup : public Component {
protected:
    /// `onBack` is the popup's own close handler, which must call `Hide`. An open popup stays as it is.
    void Show(Action onBack);
    /// Does nothing to a popup that is hidden already.
    void Hide();

private:
    Action onBack_;
};

}  // namespace ql
