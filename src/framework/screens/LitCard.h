#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace ql {

/// Base of a card that a roulette or a draw can light up.
class LitCard : public Component {
public:
    void Describe(Members& members) override;

    /// Shows the frame, with the card's sound, or hides it.
    void Set_Select(bool active);
    /// Switches the frame on and off five times, as the winner's.
    RoutineId Blink() { return StartTask(Blinking()); }

    SoundClip m_AudioClip;

private:
    Routine Blinking();

    Ref<Object> go_Select;
};

}  // namespace ql
