#pragma once

#include <cstdint>

#include "platform/core/Clock.h"

namespace ql {

/// The frame loop's view of the clock. Game time is real time multiplied by the scale, with stalls cut short.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Game seconds since the last frame; inside a fixed step, the step's length.
    static float Delta();
    static float RealDelta();
    static double Game();
    static double Real();
    static DateTime UtcNow();
    static float Scale();
    static void SetScale(float scale);

    static int64_t FrameCount();
    static int64_t StepCount();
    static bool InFixedStep();
    /// How far game time has come from the last fixed step towards the next, from 0 to 1.
    static float StepBlend();

private:
    friend class App;

    static void Use(const Clock& clock);
    static void BeginFrame();
    /// False when no further step is due in this frame.
    static bool BeginStep();
    static void EndStep();
};

}  // namespace ql
