/*
 * Lights a card's frame with its sound, once or as a timed blink.
 */
#include "framework/screens/LitCard.h"

#include "platform/scene/Members.h"

namespace ql {
namespace {

constexpr int kBlinks = 5;
constexpr double kBlinkMilliseconds = 100;

}  // namespace

void LitCard::Describe(Members& members) {
    QL_FIELDS(m_AudioClip, go_Select);
}

void LitCard::Set_Select(bool active) {
    go_Select->SetActive(active);
    if (active) Audio::Play(m_AudioClip);
}

// Ten steps of 100 ms: even ones light the frame and play the sound, odd ones hide it, so it ends
// hidden after about a second.
Routine LitCard::Blinking() {
    for (int step = 0; step < 2 * kBlinks; ++step) {
        Set_Select(step % 2 == 0);
        co_await RealTime(kBlinkMilliseconds);
    }
}

}  // namespace ql
