/*
 * Decides which aim lines a kind shows before an attack, and lays them out as laser segments.
 * Segments are made when first needed, kept in `m_listGuidEffect` and switched on and off until
 * `DelThowLine` destroys them. A monster with its own `m_goThrowLine` switches only that object
 * and uses no segments.
 */
#include "actors/Effects.h"
#include "actors/field/ColliderContorlbyAnimationEvent.h"
#include "actors/hitboxes/LaserLine.h"
#include "actors/monster/MonsterActor.h"
#include "data/UserInfoManager.h"
#include "framework/KXMath.h"

namespace ql {

MonsterActor::GuidInfo MonsterActor::GetThrowLineAngle(eAction _eAction) const {
    // The angles are all 0 because only the first one is used; later segments take their direction
    // from the bounce before them.
    const auto bouncing = [](int segments) { return GuidInfo{.arr = std::vector(segments, 0), .IsReboundWall = true}; };
    const bool mainAttack = _eAction == eAction::Attck;
    switch (m_eMonster) {
        case eMonster::SkeletonArcher:
            // From chapter 4 on it shows one straight line for any attack; earlier, two bounced
            // segments for `Attck` alone.
            if (SelectedChapter() > 3) return {.arr = {0}};
            return mainAttack ? bouncing(2) : GuidInfo{};
        case eMonster::OneEyedBat: return {.arr = {0}, .IsIncollsion = false};
        case eMonster::Knight: return {.arr = {-45, 0, 45}};
        case eMonster::SkeletonProArcher: return bouncing(3);
        case eMonster::SkeletonProArcher2:
            return {.arr = {0}, .vSize = {1, 1}, .IsCollsion = false, .IsIncollsion = false};
        case eMonster::SkeletonProArcherBoss: return mainAttack ? bouncing(6) : GuidInfo{};
        default: return {};
    }
}

void MonsterActor::ToggleThrowLine(bool bOn, eAction _eAction) {
    if (m_goThrowLine) return m_goThrowLine->SetActive(bOn);
    if (!bOn) {
        // Hides the whole list whatever the action, which is why `BreakOffAttack` can pass `None`.
        for (const Ref<LaserLine> segment : m_listGuidEffect) segment->Owner().SetActive(false);
        return;
    }
    const GuidInfo lines = GetThrowLineAngle(_eAction);
    // Adds only what is missing: a kind with three lines makes three the first time and reuses
    // them afterwards.
    while (m_listGuidEffect.size() < lines.arr.size()) {
        m_listGuidEffect.push_back(ShowEffect("Effect/EffectLaserbeam", {.at = GetPosition()})->Get<LaserLine>());
    }
    // The order matters, since a bounced segment starts from the one before it, which must have
    // cast its ray already.
    for (int i = 0; i < std::ssize(lines.arr); ++i) AimSegment(lines, i);
}

void MonsterActor::AimSegment(const GuidInfo& lines, int index) {
    Vec3 start = GetPosition() + lines.vGuidStartPos;
    Vec3 direction = Yawed(Owner().Forward(), static_cast<float>(lines.arr.at(index)));
    if (lines.IsReboundWall && index > 0) std::tie(start, direction) = m_listGuidEffect.at(index - 1)->Bounce();

    LaserLine& segment = *m_listGuidEffect.at(index);
    segment.Owner().SetActive(true);
    segment.Owner().SetPosition(start);
    segment.Owner().SetRotation(Facing(direction));
    segment.fStartSize = lines.vSize.x;
    segment.fEndSize = lines.vSize.y;
    segment.bCollsion = lines.IsCollsion;
    segment.bInCollsion = lines.IsIncollsion;
    segment.bHitEffect = false;
    segment.fMaxTIme = 100;
    segment.StartRay();
}

void MonsterActor::BreakOffAttack() {
    ToggleThrowLine(false, eAction::None);
    for (const auto relay : Owner().GetAllInChildren<ColliderContorlbyAnimationEvent>()) relay->DisarmAll();
}

void MonsterActor::DelThowLine() {
    for (const Ref<LaserLine> segment : m_listGuidEffect) {
        // A segment may be gone before its monster is.
        if (segment) segment->Owner().Destroy();
    }
    m_listGuidEffect.clear();
}

}  // namespace ql
