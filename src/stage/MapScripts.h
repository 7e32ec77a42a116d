#pragma once

#include <array>

#include "platform/scene/Component.h"

// Small behaviours for the decorations of a map.
namespace ql {

class PCActor;

/// Keeps its object facing the same way while the parent turns.
class NotRotate : public Component {
    void OnLateUpdate() override { Owner().SetRotation({}); }
};

/// Takes its object round an upright circle about the world's origin.
class ObjCircleAnimation : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnUpdate() override;

    float speed = 1;
    float radius = 1;
    /// In radians.
    float runningTime = 0;
};

/// A pair of eyes that follow the heroine about the room.
class PcTargetEyeMoveController : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::array<Ref<Object>, 2> m_arrEye;
    Ref<PCActor> m_PCActor;
};

/// Marks the exit portal.
class NextPotal : public Component {};

/// Marks the room's light.
class MapLight : public Component {};

}  // namespace ql
