/*
 * Counts timeCounter down in fixed steps, scales toward newScale while it is between 1 and 0, and
 * refills it once it is below 0.
 */
#include "game/controls/sizeIncreaseScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void sizeIncreaseScript::describe(eng::TypeBuilder<sizeIncreaseScript>& t) {
    t.field("sizeIncrease", &sizeIncreaseScript::sizeIncrease)
        .field("timeBtweenSizeIncrease", &sizeIncreaseScript::timeBtweenSizeIncrease)
        .field("timeCounter", &sizeIncreaseScript::timeCounter);
}

void sizeIncreaseScript::Start() {
    timeCounter = timeBtweenSizeIncrease;
    sizeIncVector = {sizeIncrease, sizeIncrease, 0.f};
    newScale = transform().localScale() + sizeIncVector;
}

void sizeIncreaseScript::FixedUpdate() {
    const float step = eng::Time::deltaTime();
    // With a period of 5 the goo rests for about 4 seconds, then grows for 1; a step of 0.02 s
    // closes 0.0002 of the remaining gap.
    if (timeCounter >= 0.f && timeCounter <= 1.f)
        transform().setLocalScale(eng::Vec3::lerp(transform().localScale(), newScale, step * 0.01f));
    else if (timeCounter < 0.f)
        timeCounter = timeBtweenSizeIncrease;
    timeCounter -= step;
}

} // namespace game
