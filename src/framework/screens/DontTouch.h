#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// An unseen sheet over the whole screen that swallows touches and the back key while something must not be
/// interrupted.
class DontTouch : public Component {
public:
    static Ref<DontTouch> Instance();

    void Set(bool _active) { Owner().SetActive(_active); }

private:
    static inline Ref<DontTouch> _ins;
};

}  // namespace ql
