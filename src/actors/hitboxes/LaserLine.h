#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace ql {

class Line;
class Particles;

/// A line from its object to the wall ahead, which swells, thins out again and hides. Monsters aim with them.
class LaserLine : public Component {
public:
    void Describe(Members& members) override;

    /// Brings the line up to date, as each frame does.
    void StartRay();
    /// Switches the line and its particles off for good.
    void DisablePrepare();
    /// Where a shot along this line would leave the wall, and its direction from there.
    std::pair<Vec3, Vec3> Bounce() const;

    /// Whether it stops at walls, and at inner ones too.
    bool bCollsion = true;
    bool bInCollsion = false;
    bool bHitEffect = true;
    /// Its least width, what it swells by, and in how many seconds.
    float fStartSize = 0.05f;
    float fEndSize = 0.4f;
    float fMaxTIme = 0.2f;
    /// Where it ends; without a wall there, the collider is empty.
    RayHit HitInfo;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override { StartRay(); }
    void Swell();
    RayHit Cast() const;

    Ref<Object> HitEffect;
    float HitOffset = 0;
    float MaxLength = 50;
    float MainTextureLength = 1;
    float NoiseTextureLength = 1;
    Ref<Line> Laser;
    float fTime = 0;
    bool bAdd = true;
    bool UpdateSaver = false;
    std::vector<Ref<Particles>> Effects;
    std::vector<Ref<Particles>> Hit;
};

}  // namespace ql
