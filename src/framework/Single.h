#pragma once

#include "framework/KXCoroutineSGT.h"
#include "framework/KXEventSGT.h"
#include "framework/KXPhysicsSGT.h"

namespace ql {

class InGameUIMgr;

/// The short road to the framework's services.
namespace Single {

Ref<KXCoroutineSGT> Coroutine();
Ref<KXPhysicsSGT> Physics();
Ref<KXEventSGT> Event();
Ref<InGameUIMgr> InGameUI();

}  // namespace Single
}  // namespace ql
