#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace ql {

class Animation;

/// Brings the three heroines of the title to rest when their entrance ends.
class MainPCRunController : public Component {
public:
    void Describe(Members& members) override;

    void EndMove();

private:
    std::array<Ref<Animation>, 3> arrAni;
};

}  // namespace ql
