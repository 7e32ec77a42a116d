#pragma once

#include "platform/scene/Component.h"

namespace ql {

class PCActor;

/// A room's waypoints, which are its children. They bring chasing monsters round walls.
class MoveObjectInfo : public Component {
public:
    static Ref<MoveObjectInfo> Instance() { return instance_; }

    /// Where a monster that can't see the heroine should head for: the waypoint nearest her that both can see; else
    /// the one it can see that is nearest to one she can see; else its own position.
    Vec3 GetPCNearPoint(Vec3 vMobPos) const;

    std::vector<Ref<Object>> list_MovePoint;

private:
    void OnCreated() override;

    static inline Ref<MoveObjectInfo> instance_;
    Ref<PCActor> pPCActor;
};

}  // namespace ql
