/*
 * Each function forwards to one singleton's Instance(), and the InGameUIMgr include stays here
 * because the header only declares that class.
 */
#include "framework/Single.h"

#include "stage/hud/InGameUIMgr.h"

namespace ql {

Ref<KXCoroutineSGT> Single::Coroutine() {
    return KXCoroutineSGT::Instance();
}

Ref<KXPhysicsSGT> Single::Physics() {
    return KXPhysicsSGT::Instance();
}

Ref<KXEventSGT> Single::Event() {
    return KXEventSGT::Instance();
}

Ref<InGameUIMgr> Single::InGameUI() {
    return InGameUIMgr::Instance();
}

}  // namespace ql
