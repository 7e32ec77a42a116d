/*
 * Bears particles from emitters, finds what they touch and draws them. Play readies one flock for
 * each emitter; Advance then drops the dead, lets Emit call Bear for new ones, collides them and
 * reports the touched objects. A particle keeps what was drawn at its birth, and PlaceOf works out
 * its place at a given age from that, so Collide and Draw agree on its path without either of them
 * moving it. Only its life changes later, when something stops it.
 */
#include "platform/effects/Particles.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/effects/EffectBatch.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Blueprint.h"

namespace ql {
namespace {

/// A longer move in one step is a jump, and leaves no particles along its way.
constexpr float kLongestStride = 3;
constexpr float kHeadingInterval = 0.01f;

float ScaleOf(const Mat4& frame) {
    return glm::length(frame[0]);
}

/// How far something that set out at speed 1 has come.
float Coasted(float drag, float seconds) {
    // Sums a speed that decays as exp(-drag * t): with a drag of 2 it nears but never passes 0.5,
    // and has come about 0.32 after half a second.
    return drag > 0 ? (1 - std::exp(-drag * seconds)) / drag : seconds;
}

Node ExpandParticles(const Node& emitters) {
    return Node::Map({{"Particles", Node::Map({{"emitters", emitters}}, emitters)}}, emitters);
}

QL_SHORTHAND(particles, ExpandParticles);

}  // namespace

QL_COMPONENT(Particles);

void Particles::Describe(Members& members) {
    Effect::Describe(members);
    QL_FIELDS(emitters_, startColor, playsWhenEnabled);
    QL_HANDLERS(Play, Stop, Clear);
}

void Particles::Play() {
    if (emitting_ || !emitters_) return;
    emitting_ = true;
    startedAt_ = Age();
    // The flocks match the emitters by index, and there are none until the first Play that has
    // emitters, so the loops over them need no check for a null emitters_.
    flocks_.resize(emitters_->size());
    // Starts the counts of bursts, births and owed parts from 0, but leaves the particles of an
    // earlier play alive.
    for (Flock& flock : flocks_) flock = {.particles = std::move(flock.particles)};
}

void Particles::Clear() {
    for (Flock& flock : flocks_) flock.particles.clear();
    lastPosition_.reset();
}

int Particles::Count() const {
    int count = 0;
    for (const Flock& flock : flocks_) count += flock.particles.size();
    return count;
}

void Particles::OnEnabled() {
    Effect::OnEnabled();
    startedAt_ = 0;
    if (playsWhenEnabled) Play();
}

void Particles::OnDisabled() {
    Stop();
    Clear();
}

void Particles::Advance(float seconds) {
    if (!emitting_ && Count() == 0) return;
    const Mat4 frame = Frame();
    const float lastStep = Age() - seconds;
    std::vector<Ref<Object>> touched;
    bool more = false;
    for (size_t i = 0; i < flocks_.size(); ++i) {
        const Emitter& emitter = emitters_->at(i);
        // A dead particle is kept until it was already dead at the step before; Collide and Draw
        // pass over it by its age meanwhile.
        std::erase_if(flocks_[i].particles, [lastStep](const Particle& p) { return p.born + p.life <= lastStep; });
        if (emitting_) more |= Emit(emitter, flocks_[i], frame, seconds);
        if (emitter.Collides()) Collide(emitter, flocks_[i], frame, touched);
    }
    emitting_ = more;
    lastPosition_ = emitting_ ? std::optional(Vec3(frame[3])) : std::nullopt;
    // Comes last, since a listener that calls Play, Stop or Clear would otherwise have its change
    // overwritten above.
    Report(touched);
}

bool Particles::Emit(const Emitter& emitter, Flock& flock, const Mat4& frame, float seconds) const {
    const float time = Age() - startedAt_ - emitter.delay;
    if (time <= 0) return true;
    // Tests the start of the step, so the step in which the duration ends still emits.
    if (emitter.duration > 0 && time - seconds >= emitter.duration) return false;

    // The first burst comes as soon as the delay is over. With an every of 0.5 the next ones come
    // when time passes 0.5 and 1, at most one in a step.
    if (flock.bursts == 0 || (emitter.every > 0 && time > flock.bursts * emitter.every)) {
        ++flock.bursts;
        for (int i = 0; i < emitter.count; ++i) Bear(emitter, flock, frame, Age() - seconds);
        // The far ones first, so that the near ones overlap them.
        std::ranges::stable_sort(
            flock.particles.end() - emitter.count, flock.particles.end(), std::greater(),
            [&](const Particle& particle) { return PlaceOf(emitter, particle, frame, emitter.life.min).z; });
    }

    Vec3 stride = Vec3(frame[3]) - lastPosition_.value_or(frame[3]);
    if (glm::length(stride) > kLongestStride) stride = {};
    const float earned = emitter.rate * seconds + emitter.perUnit * glm::length(stride);
    for (flock.owed += earned; flock.owed >= 1; flock.owed -= 1) {
        // What was owed before is below 1, so getting here means that earned is above 0. With 0.5
        // left over and 2 earned, two are born 0.75 and 0.25 of a step ago, and 0.5 stays owed.
        const float shareAgo = (flock.owed - 1) / earned;
        Mat4 then = frame;
        then[3] -= Vec4(stride * shareAgo, 0);
        Bear(emitter, flock, then, Age() - seconds * shareAgo);
    }
    return emitter.IsStream();
}

void Particles::Bear(const Emitter& emitter, Flock& flock, const Mat4& frame, float born) {
    Random& random = emitter.Collides() ? Random::Play() : Random::Looks();
    const Vec3 axis = Normalized(emitter.axis);
    // Up with its part along the axis taken out, which stands square to the axis; when the axis is
    // nearly vertical too little of it is left, so forward serves.
    const Vec3 firstSpoke = std::abs(axis.y) > 0.99f ? kForward : Normalized(kUp - axis * axis.y);
    const float bearing = emitter.spokes > 0 ? 360.f * flock.births++ / emitter.spokes : random.Between(0.f, 360.f);
    const Vec3 spoke = TurnAbout(axis, bearing) * firstSpoke;
    // Drawing the cosine evenly, not the angle, keeps directions from crowding round the axis. A
    // spread of 60 degrees and a draw of 0.5 give 0.75, about 41 degrees off the axis.
    const float along = Lerp(1.f, std::cos(emitter.spread * kDegToRad), random.Unit());

    // One draw to a statement, since the order of draws must not be left to the compiler.
    Particle& particle = flock.particles.emplace_back();
    particle.frame = frame;
    particle.born = born;
    particle.offset = spoke * emitter.radius.Draw(random);
    for (int i = 0; i < 3; ++i) particle.offset[i] += Span{-emitter.box[i] / 2, emitter.box[i] / 2}.Draw(random);
    particle.velocity = (axis * along + spoke * std::sqrt(1 - along * along)) * emitter.speed.Draw(random);
    particle.velocity += spoke * emitter.outward.Draw(random);
    particle.color = emitter.colors.empty() ? emitter.look.color : emitter.colors[random.Index(emitter.colors.size())];
    particle.life = emitter.life.Draw(random);
    particle.size = emitter.size.Draw(random);
    particle.turn = emitter.turn.Draw(random);
    particle.spin = emitter.spin.Draw(random);
}

Vec3 Particles::PlaceOf(const Emitter& emitter, const Particle& particle, const Mat4& frame, float age) {
    Vec3 offset = particle.offset + particle.velocity * Coasted(emitter.drag, age);
    if (emitter.swirl != 0) offset = TurnAbout(emitter.axis, emitter.swirl * age) * offset;
    // Gravity pulls down in the world whichever way the frame is turned, and drag doesn't slow it:
    // 10 at scale 1 gives a fall of 20 after 2 s.
    return Vec3(frame * Vec4(emitter.at + offset, 1)) - kUp * (emitter.gravity * ScaleOf(frame) * age * age / 2);
}

void Particles::Collide(const Emitter& emitter, Flock& flock, const Mat4& frame,
                        std::vector<Ref<Object>>& touched) const {
    for (Particle& particle : flock.particles) {
        const float age = Age() - particle.born;
        if (age >= particle.life) continue;
        const Mat4& from = emitter.follows ? frame : particle.frame;
        const Vec3 place = PlaceOf(emitter, particle, from, age);
        const float radius = particle.size * emitter.look.GrowthAt(age / particle.life) * ScaleOf(from) * emitter.reach;
        for (const Ref<Collider> collider :
             Physics::CollidersInSphere(place, radius, emitter.hits.mask | emitter.stoppedBy.mask)) {
            const Ref<Object> other = collider->Owner();
            // Ends its life at its present age; the rest of the colliders are still looked at, so
            // another object touched in the same step is reported too.
            if (emitter.stoppedBy.mask & Layers::Bit(other->layer)) particle.life = age;
            const bool reported = emitter.hits.mask & Layers::Bit(other->layer);
            if (reported && !std::ranges::count(touched, other)) touched.push_back(other);
        }
    }
}

void Particles::Report(const std::vector<Ref<Object>>& touched) const {
    if (touched.empty()) return;
    for (const Ref<Component> component : Owner().GetAll<Component>()) {
        for (const Ref<Object> other : touched) {
            auto* listener = dynamic_cast<ParticleListener*>(component.Get());
            if (listener && other) listener->OnParticleHit(*other);
        }
    }
}

void Particles::Draw(EffectBatch& batch, const Mat4& frame) const {
    const float now = DrawnAge();
    for (size_t i = 0; i < flocks_.size(); ++i) {
        const Emitter& emitter = emitters_->at(i);
        const bool follows = emitter.follows || Owner().layer == Layers::kWidgets;
        for (const Particle& particle : flocks_[i].particles) {
            const float age = now - particle.born;
            const float share = age / particle.life;
            // Below 0 it is not yet born at the drawn moment, and from 1 on it is dead.
            if (share < 0 || share >= 1) continue;
            const Mat4& from = follows ? frame : particle.frame;
            const float size = particle.size * emitter.look.GrowthAt(share) * ScaleOf(from);
            EffectBatch::Quad quad{.facing = emitter.facing,
                                   .center = PlaceOf(emitter, particle, from, age),
                                   .size = {size, size * emitter.stretch},
                                   .ahead = from[2],
                                   .turn = particle.turn + particle.spin * age};
            if (emitter.facing != QuadFacing::Camera && particle.velocity != Vec3(0)) {
                // Measured along the path, since the velocity at birth knows nothing of drag,
                // swirl and gravity.
                quad.ahead =
                    (PlaceOf(emitter, particle, from, age + kHeadingInterval) - quad.center) / kHeadingInterval;
            }
            const Color color = Lerp(particle.color, emitter.fadeTo.value_or(particle.color), share);
            batch.Add(emitter.look, quad, batch.InkOf(emitter.look, color, emitter.look.AlphaAt(share), startColor));
        }
    }
}

}  // namespace ql
