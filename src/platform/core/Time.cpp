/*
 * Keeps real time, scaled game time and a count of fixed steps. Use comes first, as it sets the
 * clock and the zero point. A frame is BeginFrame, then BeginStep until it returns false; during a
 * step, Delta and Game answer for the step instead of the frame.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Global.h"

namespace ql {
namespace {

constexpr double kStep = 0.02;
/// After a stall the game catches up five steps at most.
constexpr double kLongestFrame = 5 * kStep;
/// Keeps rounding from putting off a step that is due exactly now.
constexpr double kSlack = 1e-9;

struct State {
    const Clock* clock = nullptr;
    double start = 0;
    double real = 0;
    double game = 0;
    float realDelta = 0;
    float delta = 0;
    float scale = 1;
    int64_t frames = 0;
    int64_t steps = 0;
    bool inStep = false;
};

State& Now() {
    return Global<State>();
}

}  // namespace

float Time::Delta() {
    return Now().inStep ? kFixedStep : Now().delta;
}
float Time::RealDelta() {
    return Now().realDelta;
}
double Time::Game() {
    // Multiplying the count avoids the rounding that adding up steps would gather.
    return Now().inStep ? Now().steps * kStep : Now().game;
}
double Time::Real() {
    return Now().real;
}
float Time::Scale() {
    return Now().scale;
}
void Time::SetScale(float scale) {
    Now().scale = std::max(scale, 0.f);
}
int64_t Time::FrameCount() {
    return Now().frames;
}
int64_t Time::StepCount() {
    return Now().steps;
}
bool Time::InFixedStep() {
    return Now().inStep;
}
float Time::StepBlend() {
    // At game time 0.05 with two steps done, this is 2.5 - 2 = 0.5.
    return std::clamp(Now().game / kStep - Now().steps, 0.0, 1.0);
}

DateTime Time::UtcNow() {
    if (!Now().clock) throw std::logic_error("there is no clock without an App");
    return Now().clock->UtcNow();
}

void Time::Use(const Clock& clock) {
    // Replaces the whole state, so counts, times and scale start afresh.
    Now() = {.clock = &clock, .start = clock.Steady()};
}

void Time::BeginFrame() {
    State& now = Now();
    const double real = now.clock->Steady() - now.start;
    // The cap comes before the scale and affects game time only: a stall of 0.5 seconds adds 0.1
    // at scale 1, while the real delta stays 0.5.
    const double delta = std::min(real - now.real, kLongestFrame) * now.scale;
    now.realDelta = real - now.real;
    now.delta = delta;
    now.real = real;
    now.game += delta;
    ++now.frames;
}

bool Time::BeginStep() {
    State& now = Now();
    // At game time 0.05 with no steps done, 0.02 and 0.04 are due and 0.06 is not. The remaining
    // 0.01 carries over to later frames.
    now.inStep = (now.steps + 1) * kStep <= now.game + kSlack;
    if (now.inStep) ++now.steps;
    return now.inStep;
}

void Time::EndStep() {
    Now().inStep = false;
}

}  // namespace ql
