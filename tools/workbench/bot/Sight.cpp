/*
 * Gathers what can be seen around the heroine into lists of hazards, monsters and ways on. Look
 * walks the scene from its roots; Notice gives a component of a known kind a shape and weight, and
 * Add drops what lies out of view and works out speed from the place noted one glance ago. TakeIn
 * then swaps the fresh hazards for an older set, moved on by roughly judged speeds. Monsters,
 * their health and the ways on skip that delay. Elapsed time and the delay both go by calls of
 * Look, so it should be called once per glance.
 */
#include "workbench/bot/Sight.h"

#include "actors/field/MovingTrap.h"
#include "actors/field/PushPcActor.h"
#include "actors/field/TrapActor.h"
#include "actors/field/Volumes.h"
#include "actors/hitboxes/LaserLine.h"
#include "actors/hitboxes/MobWeaponCollision.h"
#include "actors/hitboxes/ParticleCollision2.h"
#include "actors/monster/MonsterActor.h"
#include "actors/weapons/WeaponActor.h"
#include "platform/animation/Animation.h"
#include "platform/core/Time.h"
#include "platform/effects/FloorMark.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scenes.h"

namespace ql {
namespace {

/// How far up or down the room the screen shows.
constexpr float kViewDepth = 10.5f;
// Counted in calls of Look, not in seconds: the fourth call is the first to give out hazards,
// those gathered by the first call.
constexpr size_t kGlancesToReact = 3;
/// How often its eyes stray to the target, and for how many glances.
constexpr float kLapseChance = 0.08f;
// Includes the glance on which the lapse begins.
constexpr int kLapseGlances = 7;
// Caps the time used to move old hazards on, so a long pause, or the first glance with its clock
// still at zero, can't fling them across the room: at most 0.15 * 3 = 0.45 seconds of travel.
constexpr float kLongestGlance = 0.15f;
/// How far off its idea of a speed may be, as a share of it.
constexpr float kMisjudgement = 0.15f;
constexpr float kLungeLength = 6;
constexpr float kBodyRadius = 0.3f;
/// Anything that seems faster has jumped, or is another shot out of the same pool.
constexpr float kFastest = 45;

// With both ends at the same place the stretch is a point, which makes the hazard a circle.
Hazard Around(Vec3 center, float radius, float weight = 1) {
    return {.from = OnFloor(center), .to = OnFloor(center), .radius = radius, .weight = weight};
}

Hazard Ahead(const Object& origin, float length, float radius) {
    return {.from = OnFloor(origin.Position()),
            .to = OnFloor(origin.Position() + origin.Forward() * length),
            .radius = radius};
}

// Fits a stretch along the longer side of the bounds. A box 4 by 1 has half sizes 2 and 0.5, so
// the ends lie 1.5 either side of the center. The ends use the bare radius of 0.5; only afterwards
// is it widened, to 0.5 * 1.15 + 0.3 = 0.875, to allow for the heroine's body.
Hazard Covering(Collider& collider, float weight) {
    const Bounds bounds = collider.WorldBounds();
    const Vec2 half = OnFloor(bounds.Size()) / 2.f;
    const float radius = std::min(half.x, half.y);
    const Vec2 center = OnFloor(bounds.Center());
    return {.from = center - (half - radius),
            .to = center + (half - radius),
            .radius = radius * 1.15f + kBodyRadius,
            .weight = weight};
}

Hazard Marked(const FloorMark& mark) {
    const Object& object = mark.Owner();
    const float scale = mark.worldSize ? 1 : object.WorldScale().x;
    switch (mark.shape) {
        case MarkShape::Lane: return Ahead(object, mark.length * scale, mark.width * scale / 2);
        case MarkShape::Fan:
            // A fan is taken as a lane of even width, half as wide as its far end: radius 4 and
            // angle 60 give a stretch 4 long with a radius of 4 * 0.5 / 2 = 1.
            return Ahead(object, mark.radius * scale, mark.radius * scale * std::sin(mark.angle * kDegToRad / 2) / 2);
        default: return Around(object.Position(), mark.radius * scale);
    }
}

/// A brawler's or a boss's pose shows that something is about to come from it, straight ahead.
bool WindsUp(const MonsterActor& monster) {
    using enum eAction;
    constexpr eAction kAttacks[] = {Attck, Attck2, Attck3, Attck4, JumpAttack, AttackStart};
    const bool brawls = monster.m_bBoss || monster.m_MonsterData.Type == eMonsterType::Melee;
    // The state is tested before the action is read, so GetAction is followed only for a monster
    // in one of the attacks above.
    return brawls && std::ranges::count(kAttacks, monster.State()) > 0 && monster.GetAction()->GetAniNow() < 0.6f;
}

// Accepts derived classes too, unlike the typeid comparisons in Notice, which match the exact
// type.
template <class... Kinds>
bool IsAny(const Component& component) {
    return (dynamic_cast<const Kinds*>(&component) || ...);
}

}  // namespace

float Hazard::Clearance(Vec2 place, float seconds) const {
    // Moving the place backwards gives the same distance as moving the hazard forwards.
    const Vec2 offset = place - velocity * seconds - from;
    const Vec2 span = to - from;
    // The nearest point is held between the two ends; a circle has no span and would divide by
    // zero. For a stretch from (0, 0) to (4, 0) with radius 1, the place (6, 0) gives 24 / 16,
    // held to 1, so the clearance is 2 - 1 = 1.
    const float along = span == Vec2(0) ? 0 : Clamp01(glm::dot(offset, span) / glm::dot(span, span));
    return glm::length(offset - span * along) - radius;
}

void Sight::Look(Vec2 heroine) {
    heroine_ = heroine;
    elapsed_ = static_cast<float>(Time::Game() - std::exchange(lookedAt_, Time::Game()));
    // Must come before the walk: Add fills `seen_` while it looks things up in `seenBefore_`.
    seenBefore_ = std::exchange(seen_, {});
    // Still holds the delayed set given out last time, which must not be queued again as if it
    // were new.
    hazards.clear();
    monsters.clear();
    waysOn.clear();
    monsterHealth = 0;
    for (const Ref<Object> root : Scenes::Roots()) LookAt(*root);
    TakeIn();
}

/// Swaps what is there now for what was there a moment ago, moved on to where it seems to have got.
void Sight::TakeIn() {
    glances_.push_back(std::exchange(hazards, {}));
    // Until enough glances have queued up, `hazards` stays empty, since its contents have just
    // been moved into the queue.
    if (glances_.size() <= kGlancesToReact) return;
    hazards = std::move(glances_.front());
    glances_.pop_front();
    if (errors_.Unit() < kLapseChance) lapseLeft_ = kLapseGlances;
    if (lapseLeft_ > 0) {
        --lapseLeft_;
        // Drops shots, bodies, lunges and floor marks, which weigh 1, and keeps lighter things
        // such as traps, lasers and the outer ring round a monster.
        std::erase_if(hazards, [](const Hazard& hazard) { return hazard.weight >= 1; });
    }
    for (Hazard& hazard : hazards) {
        // Drawn separately for x and z but scaled by the whole speed, so a shot at speed 10 along
        // x may also seem to drift sideways by up to 1.5. Things at rest are judged exactly.
        const auto error = [this] { return errors_.Between(-kMisjudgement, kMisjudgement); };
        hazard.velocity += Vec2{error(), error()} * glm::length(hazard.velocity);
        // Makes up for the age of the set: glances 0.05 seconds apart move it on by 0.15 seconds
        // of travel.
        const Vec2 drift = hazard.velocity * (std::min(elapsed_, kLongestGlance) * kGlancesToReact);
        hazard.from += drift;
        hazard.to += drift;
    }
}

void Sight::LookAt(const Object& object) {
    // Returning here leaves out the children too, so a switched-off parent hides its whole
    // subtree.
    if (!object.IsActiveSelf() || object.layer == Layers::kWidgets) return;
    if (object.tag == "Open" || object.tag == "NextPortal") waysOn.push_back(OnFloor(object.Position()));
    for (const auto& component : object.OwnedComponents()) {
        if (component->IsEnabled()) Notice(*component);
    }
    for (const auto& child : object.OwnedChildren()) LookAt(*child);
}

void Sight::Notice(Component& component) {
    const Object& object = component.Owner();
    const std::type_info& type = typeid(component);
    if (type == typeid(MonsterActor)) {
        const auto& monster = static_cast<MonsterActor&>(component);
        // A monster that isn't fighting counts neither as a hazard nor towards the health.
        if (!monster.IsFighting()) return;
        monsters.push_back(object.Position());
        monsterHealth += monster.HpRatio();
        const float size = std::max(monster.m_MonsterData.CollsionSize, 0.8f);
        Add(component, Around(object.Position(), size + 0.3f));
        // A wider, light ring makes it better to keep some distance without forbidding it. A
        // monster of size 0.8 gets a full hazard of radius 1.1 and this one of 2, or 2.8 for a
        // boss.
        Add(component, Around(object.Position(), size + (monster.m_bBoss ? 2 : 1.2f), 0.1f));
        // Filed under the animation rather than the monster, because Add finds the first entry
        // with the same key. Under the monster's key it would be compared with the body's center,
        // 3 units behind, and seem to shoot forward.
        if (WindsUp(monster)) Add(*monster.m_ani, Ahead(object, kLungeLength, size + 0.2f));
    } else if (type == typeid(WeaponActor)) {
        const auto& shot = static_cast<WeaponActor&>(component);
        const bool flies = shot.GetAction() && shot.GetAction()->m_eStateID == eAction::ArrowAttck;
        // One that lands has a mark on the floor.
        if (shot.IsHostile() && flies && !shot.IsInCollsionPass())
            Add(component, Around(object.Position(), shot.CollsionLen()));
    } else if (type == typeid(FloorMark)) {
        const auto& mark = static_cast<FloorMark&>(component);
        // Goes by color: red must be more than twice green, so red 1 with green 0.4 counts and
        // with green 0.5 doesn't.
        if (mark.color.r > 2 * mark.color.g) Add(component, Marked(mark));
    } else if (type == typeid(LaserLine)) {
        Add(component, {.from = OnFloor(object.Position()),
                        .to = OnFloor(static_cast<LaserLine&>(component).HitInfo.point),
                        .radius = 0.5f,
                        .weight = 0.3f});
    } else if (type == typeid(ParticleCollision2)) {
        // Harmful only while there are particles to be seen.
        if (object.Get<Particles>() && object.Get<Particles>()->Count() > 0) Add(component, Ahead(object, 3, 1.5f));
    } else if (type == typeid(TrapActor)) {
        Add(component, Around(object.Position(), 0.6f, 0.4f));
    } else if (IsAny<MovingTrap, PushPcActor>(component)) {
        if (const auto blade = object.GetInChildren<BoxCollider>()) Add(component, Covering(*blade, 0.4f));
    } else if (IsAny<MobWeaponCollision, PoisonOBJCollision, TrapCollision>(component)) {
        const Ref<Collider> volume = object.Get<Collider>();
        if (volume && volume->IsEnabled())
            Add(component, Covering(*volume, type == typeid(MobWeaponCollision) ? 1 : 0.4f));
    }
}

void Sight::Add(const Component& source, Hazard hazard) {
    const Vec2 center = (hazard.from + hazard.to) / 2.f;
    // Measured to the edge, so something large counts while its center is still out of view. What
    // is dropped here isn't noted in `seen_` either, and so has no speed on the glance when it
    // comes into view.
    if (hazard.Clearance(heroine_) > kViewDepth) return;
    const Ref<const Component> key = &source;
    seen_.emplace_back(key, center);
    const auto before = std::ranges::find(seenBefore_, key, &decltype(seen_)::value_type::first);
    // No time may have passed between two glances, which would divide by zero. A laser's center
    // shifts whenever the point it hits does, which says nothing about the beam moving as a whole.
    if (before != seenBefore_.end() && elapsed_ > 0 && typeid(source) != typeid(LaserLine)) {
        const Vec2 velocity = (center - before->second) / elapsed_;
        // A new or too fast hazard keeps a velocity of zero.
        if (glm::length(velocity) < kFastest) hazard.velocity = velocity;
    }
    hazards.push_back(hazard);
}

}  // namespace ql
