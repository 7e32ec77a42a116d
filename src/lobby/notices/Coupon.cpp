/*
 * Opens the coupon popup from a single shared clone and, on submit, sends the typed text to the
 * server as it stands, leaving the popup open.
 */
#include "lobby/notices/Coupon.h"

#include "platform/scene/Members.h"
#include "platform/ui/controls/InputField.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(Coupon);

Ref<Coupon> Coupon::Instance() {
    return SceneClone(_ins, "UI/Prefab/Coupon");
}

void Coupon::Describe(Members& members) {
    QL_FIELDS(m_Input);
    QL_HANDLERS(OnClick_Submit, OnClick_Back);
}

void Coupon::OnClick_Submit() {
    ServerInfo::Instance()->Send_Coupon(m_Input->Text());
}

}  // namespace ql
