#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Both halves of a teleport. As `Attck` it marks the hall's teleport point nearest the heroine; as `Attck2` it appears
/// there.
class Chapter3SkeletonMageBookBossTeleportAction : public MonsterState {
public:
    struct Options {
        Ref<Object> teleporteffect;
        /// The behaviour's, since the two states share it.
        Vec3& target;
    };

    Chapter3SkeletonMageBookBossTeleportAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;

private:
    Vec3 NearestPoint() const;

    const Ref<Object> go_teleporteffect;
    const Ref<Object> tf_TeleportParent;
    Vec3& target_;
};

}  // namespace ql
