/*
 * Small components that turn a clip event into one act: run a callback, play a sound, or hide or
 * destroy the owner. AnimationEvent gets its callback from code through Set_AniEnd, where a later
 * call replaces the earlier one.
 */
#pragma once

#include "platform/audio/Audio.h"

// Components whose handlers are there for clip events to call.
namespace ql {

class AnimationEvent : public Component {
public:
    void Describe(Members& members) override;

    void Set_AniEnd(Action act) { Act_AnimEnd = std::move(act); }
    void AnimEnd_Event() { Act_AnimEnd(); }
    void Object_InActive() { Owner().SetActive(false); }

private:
    Action Act_AnimEnd;
};

class PlaySoundOnAnimation : public Component {
public:
    void Describe(Members& members) override;

    void Play_Sound() { Audio::Play(m_AC); }

private:
    SoundClip m_AC;
};

class GO_Control : public Component {
public:
    void Describe(Members& members) override;

    void Destroy_Self() { Owner().Destroy(); }
};

}  // namespace ql
