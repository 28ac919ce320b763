#include "engine/core/Time.hpp"

#include <algorithm>

namespace eng {
namespace {
Clock* g_installed = nullptr;

Clock& clock() {
    static Clock own;
    return g_installed ? *g_installed : own;
}
} // namespace

float Time::deltaTime() {
    const Clock& c = clock();
    return c.inPhysicsStep ? kFixedDeltaTime : c.delta;
}
float Time::unscaledDeltaTime() { return clock().unscaledDelta; }
float Time::timeScale() { return clock().timeScale; }
void Time::setTimeScale(float scale) { clock().timeScale = std::max(0.f, scale); }
double Time::time() { return clock().time; }
double Time::unscaledTime() { return clock().unscaledTime; }
long Time::frameCount() { return clock().frames; }
int Time::fastForward() { return clock().fastForward; }
void Time::setFastForward(int frames) { clock().fastForward = std::max(1, frames); }

void Time::beginFrame(float realSeconds) {
    Clock& c = clock();
    // At time scale 0.5, a one-second hitch counts as 1/3 real second and 1/6 game second.
    c.unscaledDelta = std::clamp(realSeconds, 0.f, kMaximumDeltaTime);
    c.delta = c.unscaledDelta * c.timeScale;
    c.time += c.delta;
    c.unscaledTime += c.unscaledDelta;
    ++c.frames;
}

void Time::setInPhysicsStep(bool inStep) { clock().inPhysicsStep = inStep; }

void Time::install(Clock* installed) { g_installed = installed; }

// Overwrites the contents, including the time scale, but keeps the same clock installed.
void Time::reset() { clock() = Clock{}; }

} // namespace eng
