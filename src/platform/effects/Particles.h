#pragma once

#include "platform/effects/Effect.h"
#include "platform/effects/Emitter.h"

namespace ql {

/// A component that derives from this too hears what the particles of its own object touch, enabled or not.
class ParticleListener {
public:
    /// Called in each fixed step in which any particle overlaps a collider of `other`.
    virtual void OnParticleHit(Object& other) = 0;

protected:
    ~ParticleListener() = default;
};

/// Bursts and streams of quads. It plays from the start whenever it is enabled, and is cleared when it is disabled.
///
/// A particle's whole path follows from its birth, so it costs nothing further until it is drawn or can hit.
class Particles : public Effect {
public:
    void Describe(Members& members) override;

    /// Starts every emitter from its beginning, unless it is playing.
    void Play();
    /// No more are born; those alive live on.
    void Stop() { emitting_ = false; }
    void Clear();
    /// Whether more are to be born.
    bool IsPlaying() const { return emitting_; }
    int Count() const;

    /// Multiplies the colours of all its particles.
    Color startColor;
    bool playsWhenEnabled = true;

private:
    struct Particle {
        /// The emitter's frame at its birth.
        Mat4 frame;
        Vec3 offset;
        Vec3 velocity;
        Color color;
        float born;
        float life;
        float size;
        float turn;
        float spin;
    };
    struct Flock {
        std::vector<Particle> particles;
        /// The part of a particle that a stream has earned and not yet spent.
        float owed = 0;
        int bursts = 0;
        int births = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void Advance(float seconds) override;
    void Draw(EffectBatch& batch, const Mat4& frame) const override;

    /// False once the emitter has no more to give.
    bool Emit(const Emitter& emitter, Flock& flock, const Mat4& frame, float seconds) const;
    static void Bear(const Emitter& emitter, Flock& flock, const Mat4& frame, float born);
    static Vec3 PlaceOf(const Emitter& emitter, const Particle& particle, const Mat4& frame, float age);
    void Collide(const Emitter& emitter, Flock& flock, const Mat4& frame, std::vector<Ref<Object>>& touched) const;
    void Report(const std::vector<Ref<Object>>& touched) const;

    Emitters emitters_;
    /// One for each emitter.
    std::vector<Flock> flocks_;
    std::optional<Vec3> lastPosition_;
    float startedAt_ = 0;
    bool emitting_ = false;
};

}  // namespace ql
