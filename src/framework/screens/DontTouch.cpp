/*
 * Keeps the one DontTouch in _ins, cloned from its prefab.
 */
#include "framework/screens/DontTouch.h"

#include "framework/KXUtil.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(DontTouch);

Ref<DontTouch> DontTouch::Instance() {
    return KeptClone(_ins, "UI/Prefab/DontTouch");
}

}  // namespace ql
