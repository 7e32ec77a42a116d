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
    StopAllRoutines();
    if (_active) StartRoutine(AwaitTimeOut());
    m_spriteBackPan->SetAlpha(falpha);
}

// In real time: it lies over the pause screen's buttons, so nothing could end a pause that began while it was up.
Routine NetLoading::AwaitTimeOut() {
    co_await RealTime(kPatienceSeconds * 1000);
    TimeOut();
}

void NetLoading::TimeOut() {
    Set_Active(false);
    ShowPopup(Localize("CheckInternetStatus"));
}

}  // namespace ql
