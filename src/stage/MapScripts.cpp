/*
 * Moves the decorations of a map each frame. One object circles with the time that has passed, and
 * a pair of eyes shifts a little as the heroine walks. The heroine is looked up once at the start,
 * and each update then reads her position.
 */
#include "stage/MapScripts.h"

#include "actors/heroine/PCActor.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/scene/Scenes.h"

namespace ql {

QL_COMPONENT(NotRotate);
QL_COMPONENT(ObjCircleAnimation);
QL_COMPONENT(PcTargetEyeMoveController);
QL_COMPONENT(NextPotal);
QL_COMPONENT(MapLight);

void ObjCircleAnimation::Describe(Members& members) {
    QL_FIELDS(speed, radius);
}

void ObjCircleAnimation::OnUpdate() {
    // The angle grows by `speed` radians a second, so a speed of 1 takes about 6.28 seconds for a
    // full turn.
    runningTime += Time::Delta() * speed;
    Owner().SetPosition(radius * Vec3(std::cos(runningTime), std::sin(runningTime), 0));
}

void PcTargetEyeMoveController::Describe(Members& members) {
    QL_FIELDS(m_arrEye);
}

void PcTargetEyeMoveController::OnStart() {
    m_PCActor = Scenes::FindFirst<PCActor>();
}

void PcTargetEyeMoveController::OnUpdate() {
    constexpr float kRoomWidth = 9.58f;
    constexpr float kEyeDepth = -0.6008f;
    const Vec3 heroine = m_PCActor->Owner().Position();
    // Scales her place across the room to a small shift: x from -4.79 to 4.79 becomes 0 to 0.327.
    // In the middle it is 0.1635, which puts the eyes at -0.2465 and 0.2555.
    const float x = (heroine.x + kRoomWidth / 2) / kRoomWidth * 0.327f;
    // Grows as her z falls below that of the first eye: a gap of -1 gives -0.045, and a gap of 8
    // gives 0.1195.
    const float y = (m_arrEye[0]->Position().z - heroine.z + 1) / 9 * 0.1645f - 0.045f;
    m_arrEye[0]->SetLocalPosition({x - 0.41f, y, kEyeDepth});
    m_arrEye[1]->SetLocalPosition({x + 0.092f, y, kEyeDepth});
}

}  // namespace ql
