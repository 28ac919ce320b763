#include "game/achievements/moveToSpotUIScript.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/achievements/UiPlace.hpp"

namespace game {
namespace {
// Closer than this counts as there: an interface element's place goes through the screen
// and back, which may leave a rounding crumb.
constexpr float kArrived = 1e-3f;
} // namespace

void moveToSpotUIScript::describe(eng::TypeBuilder<moveToSpotUIScript>& t) {
    t.field("targetPosition", &moveToSpotUIScript::targetPosition)
        .field("speed", &moveToSpotUIScript::speed)
        .field("isAnimationActive", &moveToSpotUIScript::isAnimationActive);
}

void moveToSpotUIScript::Awake() {
    effectAnimator = getComponent<eng::Animator>();
    const eng::GameObject* counter = eng::SceneManager::findWithTag("AchivPanelStarCountText");
    hasTarget_ = counter != nullptr;
    if (counter) targetPosition = UiPlace::of(*counter);
}

void moveToSpotUIScript::FixedUpdate() {
    if (isAnimationActive) return;
    const eng::Vec3 here = UiPlace::of(gameObject());
    // Without a counter to fly to, the star ends where it was made.
    if (hasTarget_ && eng::Vec3::distance(here, targetPosition) > kArrived) {
        UiPlace::put(gameObject(), eng::Vec3::moveTowards(here, targetPosition, speed * eng::Time::deltaTime()));
        return;
    }
    isAnimationActive = true;
    startRoutine(ending());
}

eng::Routine moveToSpotUIScript::ending() {
    if (effectAnimator) effectAnimator->setTrigger("end");
    co_await eng::seconds(kEndingSeconds);
    eng::SceneManager::destroy(&gameObject());
}

} // namespace game
