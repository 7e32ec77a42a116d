#pragma once

#include "actors/states/MonsterState.h"
#include "platform/audio/Audio.h"

namespace ql {

/// The scream that warns of the rain of fire.
class Chapter3DragonBossScreemAction : public MonsterState {
public:
    static constexpr const char* kSound = "Sound/Monster/DragonScream";

    explicit Chapter3DragonBossScreemAction(const StateSetup& setup);

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;

private:
    const SoundClip m_AC{kSound};
};

}  // namespace ql
