#include "framework/Single.h"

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

}  // namespace ql
