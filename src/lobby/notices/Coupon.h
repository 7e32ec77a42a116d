#pragma once

#include "lobby/LobbyPopup.h"

namespace ql {

class InputField;

/// The popup in which a coupon's code is typed.
class Coupon : public LobbyPopup {
public:
    static Ref<Coupon> Instance();

    void Describe(Members& members) override;

    void Set() { Show(Bind(this, &Coupon::OnClick_Back)); }
    void OnClick_Submit();
    void OnClick_Back() { Hide(); }

private:
    static inline Ref<Coupon> _ins;

    Ref<InputField> m_Input;
};

}  // namespace ql
