#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// Base of the lobby's six pages.
class LobbyMenuBase : public Component {
public:
    void Describe(Members& members) override;

    /// Refreshes the page. It runs each time the page is selected.
    virtual void Set() {}

    /// The page's own lock overlay, if it has one.
    Ref<Object> go_Lock;
};

}  // namespace ql
