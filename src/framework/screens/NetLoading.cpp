#include "framework/screens/NetLoading.h"

#include "framework/KXUtil.h"
#include "framework/screens/PopupManager.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

QL_COMPONENT(NetLoading);

Ref<NetLoading> NetLoading::Instance() {
    if (!_ins) KeptClone(_ins, "ETC/NetLoading")->Owner().SetLocalPosition({0, -200, 0});
    return _ins;
}

void NetLoading::Describe(Members& members) {
    QL_FIELDS(m_spriteBackPan);
}

void NetLoading::Set_Active(bool _active, std::string_view) {
    Owner().SetActive(_active);
    CancelCalls(Bind(this, &NetLoading::TimeOut));
    if (_active) CallAfter(kPatienceSeconds, Bind(this, &NetLoading::TimeOut));
    m_spriteBackPan->SetAlpha(falpha);
}

void NetLoading::TimeOut() {
    Set_Active(false);
    ShowPopup(Localize("CheckInternetStatus"));
}

}  // namespace ql
