#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"

namespace ql {

/// A screen that belongs to a service and not to the game. Like a phone's own sheets it covers everything, outlasts
/// a scene change, and keeps the back key to itself.
class ServiceScreen : public Component {
public:
    void Describe(Members& members) override;

    /// The close button and the back key.
    virtual void Dismiss();

protected:
    template <class Screen>
    static Ref<Screen> Create(const std::string& name) {
        const Ref<Object> object = Templates::Clone("Services/" + name);
        object->KeepAcrossScenes();
        return object->Get<Screen>();
    }

    void OnCreated() override;

private:
    void TakeBackKey();
};

}  // namespace ql
