/*
 * Each update moves the owner to the target's position plus v3_Add and counts the time shown.
 */
#include "framework/behaviours/FollowObject.h"

#include "platform/core/Time.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(FollowObject);

void FollowObject::Describe(Members& members) {
    QL_FIELDS(tf_Target, v3_Add, InActive_AfterSecond);
}

void FollowObject::Initiate_t() {
    t = 0;
    Owner().SetActive(true);
}

void FollowObject::OnUpdate() {
    if (!tf_Target) return Owner().Destroy();
    Owner().SetPosition(tf_Target->Position() + v3_Add);
    t += Time::Delta();
    if (t < InActive_AfterSecond) return;
    Owner().SetActive(false);
    // Cleared here as well, so that being shown without Initiate_t also starts a full period.
    t = 0;
}

}  // namespace ql
