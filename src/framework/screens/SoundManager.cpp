/*
 * Plays clips from a scene-filled list by partial name, through one shared instance.
 */
#include "framework/screens/SoundManager.h"

#include "framework/KXUtil.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(SoundManager);

void SoundManager::OnRuntimeMethodLoad() {
    KeptClone(instance_, "ETC/SoundManager");
}

void SoundManager::Describe(Members& members) {
    QL_FIELDS(arr_AudioClip);
}

void SoundManager::PlaySound(std::string_view _soundName) const {
    for (const SoundClip& clip : arr_AudioClip) {
        // The list's order decides between several matches, and an empty name matches the first
        // clip.
        if (clip.name.find(_soundName) != std::string::npos) return Audio::Play(clip);
    }
}

}  // namespace ql
