/*
 * Registers the three components and lists in each Describe the handlers that clip events can
 * call, with the sound that PlaySoundOnAnimation plays.
 */
#include "framework/behaviours/ClipRelays.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(AnimationEvent);
QL_COMPONENT(PlaySoundOnAnimation);
QL_COMPONENT(GO_Control);

void AnimationEvent::Describe(Members& members) {
    QL_HANDLERS(AnimEnd_Event, Object_InActive);
}

void PlaySoundOnAnimation::Describe(Members& members) {
    QL_FIELDS(m_AC);
    QL_HANDLERS(Play_Sound);
}

void GO_Control::Describe(Members& members) {
    QL_HANDLERS(Destroy_Self);
}

}  // namespace ql
