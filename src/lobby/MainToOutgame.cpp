#include "lobby/MainToOutgame.h"

#include "framework/KXUtil.h"
#include "framework/screens/DontTouch.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(MainToOutgame);

void MainToOutgame::OnCreated() {
    Time::SetScale(1);
    // Whatever raised the blocker has gone with its scene.
    DontTouch::Instance()->Set(false);
    KXUtil::Get_Clone("UI/Prefab/Lobby");
}

}  // namespace ql
