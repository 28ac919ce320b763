/*
 * Start launches a coroutine that awaits ChangeFill twice a round, up and then down, and
 * ChangeFill writes the image's fill amount once a frame.
 */
#include "game/controls/PowerMeterUpdateFill.hpp"

#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"

#include <algorithm>

namespace game {

void PowerMeterUpdateFill::describe(eng::TypeBuilder<PowerMeterUpdateFill>& t) {
    t.field("myImage", &PowerMeterUpdateFill::myImage)
        .field("speed", &PowerMeterUpdateFill::speed)
        .field("waitTime", &PowerMeterUpdateFill::waitTime)
        .field("repeat", &PowerMeterUpdateFill::repeat);
}

void PowerMeterUpdateFill::Start() { startRoutine(cycle()); }

eng::Routine PowerMeterUpdateFill::cycle() {
    // `repeat` is looked at before each rising sweep only.
    while (repeat) {
        co_await ChangeFill(0.f, 1.f, waitTime);
        co_await ChangeFill(1.f, 0.f, waitTime);
    }
}

eng::Routine PowerMeterUpdateFill::ChangeFill(float start, float end, float time) {
    // With the defaults, speed 2 and waitTime 5, the rate is 0.4 a second, so a sweep takes 2.5
    // seconds.
    const float rate = speed / time;
    for (float i = 0.f; i < 1.f;) {
        i += eng::Time::deltaTime() * rate;
        // The last step can carry `i` past 1; the clamp keeps the fill from overshooting `end`.
        if (myImage) myImage->fillAmount = start + (end - start) * std::min(i, 1.f);
        co_await eng::nextFrame();
    }
}

} // namespace game
