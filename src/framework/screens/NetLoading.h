#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Sprite;

/// The busy overlay, up while the back end hasn't answered. After ten seconds it gives up and says so.
class NetLoading : public Component {
public:
    static constexpr float kPatienceSeconds = 10;

    static Ref<NetLoading> Instance();
    void Describe(Members& members) override;

    void Set_Active(bool _active, std::string_view _reason = {});

    /// How much the backdrop hides.
    float falpha = 0.01f;

private:
    Routine AwaitTimeOut();
    void TimeOut();

    static inline Ref<NetLoading> _ins;

    Ref<Sprite> m_spriteBackPan;
};

}  // namespace ql
