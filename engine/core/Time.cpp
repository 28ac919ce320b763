#include "engine/core/Time.hpp"

#include <algorithm>

namespace eng {
namespace {
struct Clock {
    float timeScale = 1.f;
    float unscaledDelta = 0.f;
    float delta = 0.f;
    double time = 0.0;
    double unscaledTime = 0.0;
    long frames = 0;
    bool inPhysicsStep = false;
};
Clock& clock() {
    static Clock c;
    return c;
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

void Time::beginFrame(float realSeconds) {
    Clock& c = clock();
    c.unscaledDelta = std::clamp(realSeconds, 0.f, kMaximumDeltaTime);
    c.delta = c.unscaledDelta * c.timeScale;
    c.time += c.delta;
    c.unscaledTime += c.unscaledDelta;
    ++c.frames;
}

void Time::setInPhysicsStep(bool inStep) { clock().inPhysicsStep = inStep; }

void Time::reset() { clock() = Clock{}; }

} // namespace eng
