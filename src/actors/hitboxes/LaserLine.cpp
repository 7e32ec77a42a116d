/*
 * Redraws a beam on each update: Swell sets its width, Cast finds its end, and StartRay places the
 * line and its particles there. fTime climbs to fMaxTIme and falls back to 0, where the object
 * deactivates; enabling it starts over. After DisablePrepare the update stops short of drawing,
 * since UpdateSaver isn't reset here.
 */
#include "actors/hitboxes/LaserLine.h"

#include "actors/Walls.h"
#include "framework/Single.h"
#include "platform/core/Time.h"
#include "platform/effects/Line.h"
#include "platform/effects/Particles.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(LaserLine);

void LaserLine::Describe(Members& members) {
    QL_FIELDS(HitEffect, HitOffset, MaxLength, bCollsion, bInCollsion, bHitEffect, fStartSize, fEndSize, fMaxTIme,
              MainTextureLength, NoiseTextureLength);
}

void LaserLine::OnCreated() {
    Laser = Owner().Get<Line>();
    Effects = Owner().GetAllInChildren<Particles>();
    if (HitEffect) Hit = HitEffect->GetAllInChildren<Particles>();
}

void LaserLine::OnEnabled() {
    fTime = 0;
    bAdd = true;
}

void LaserLine::StartRay() {
    if (!Laser) return;
    Swell();
    if (UpdateSaver) return;

    HitInfo = Cast();
    Laser->SetPoint(0, Owner().Position());
    Laser->SetPoint(1, HitInfo.point);
    // Its template keeps it off until it has its two ends.
    Laser->SetEnabled(true);
    // Scaling by length keeps the pattern from stretching: at MainTextureLength 1, a distance of
    // 10 repeats it ten times.
    Laser->SetTextureScale("_MainTex", {MainTextureLength * HitInfo.distance, 1});
    Laser->SetTextureScale("_Noise", {NoiseTextureLength * HitInfo.distance, 1});
    if (HitEffect) {
        HitEffect->SetActive(bHitEffect);
        HitEffect->SetPosition(HitInfo.point + HitInfo.normal * HitOffset);
        HitEffect->SetRotation({});
    }
    if (HitInfo.collider) {
        for (const Ref<Particles> particles : Effects) particles->Play();
    } else {
        for (const Ref<Particles> particles : Hit) particles->Stop();
    }
}

void LaserLine::Swell() {
    fTime = std::clamp(fTime + (bAdd ? Time::Delta() : -Time::Delta()), 0.f, fMaxTIme);
    // The clamp returns the bound itself, so these exact comparisons work. Testing bAdd keeps a
    // line that has just started at 0 from hiding.
    if (fTime == fMaxTIme) bAdd = false;
    if (fTime == 0 && !bAdd) Owner().SetActive(false);
    // fEndSize is added, not reached: 0.05 and 0.4 peak at 0.45.
    Laser->width = fStartSize + fEndSize * fTime / fMaxTIme;
}

RayHit LaserLine::Cast() const {
    const Vec3 end = Owner().Position() + Owner().Forward() * MaxLength;
    if (bCollsion) {
        // Takes the first hit that isn't low, in the order the query gives them.
        for (const RayHit& hit : Single::Physics()->CheckRayAllCollision(Owner().Position(), end, !bInCollsion)) {
            if (!IsLow(hit)) return hit;
        }
    }
    return {.point = end, .distance = MaxLength};
}

// Uses the HitInfo of the last StartRay, so bring the line up to date after turning it.
std::pair<Vec3, Vec3> LaserLine::Bounce() const {
    return Reflected(Owner().Forward(), HitInfo);
}

void LaserLine::DisablePrepare() {
    if (Laser) Laser->SetEnabled(false);
    UpdateSaver = true;
    for (const Ref<Particles> particles : Effects) particles->Stop();
}

}  // namespace ql
