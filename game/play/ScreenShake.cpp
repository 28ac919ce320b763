#include "game/play/ScreenShake.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/Data.hpp"

#include <cmath>

namespace game {
namespace {
// Two unrelated rates on x and y make the shake read as a jolt rather than a circle.
constexpr float kRateX = 71.f;
constexpr float kRateY = 53.f;
} // namespace

void ScreenShake::describe(eng::TypeBuilder<ScreenShake>& t) {
    t.field("strength", &ScreenShake::strength).field("duration", &ScreenShake::duration);
}

void ScreenShake::shakeCamera(float strength, float duration) {
    if (Data::isMotionReduced()) return;
    eng::GameObject* camera = eng::SceneManager::findWithTag("MainCamera");
    if (!camera) return;
    // A shake already under way takes the new strength and starts over from the same rest.
    ScreenShake* shake = camera->getComponent<ScreenShake>();
    if (!shake) shake = &camera->addComponent<ScreenShake>();
    shake->strength = strength;
    shake->duration = duration;
    shake->elapsed_ = 0.f;
    shake->setEnabled(true);
}

void ScreenShake::Update() {
    if (!started_) {
        rest_ = transform().position();
        started_ = true;
    }
    elapsed_ += eng::Time::unscaledDeltaTime();
    if (elapsed_ >= duration) {
        transform().setPosition(rest_);
        started_ = false;
        setEnabled(false);
        return;
    }
    const float fade = strength * (1.f - elapsed_ / duration);
    transform().setPosition(rest_ + eng::Vec3{fade * std::sin(kRateX * elapsed_), fade * std::cos(kRateY * elapsed_), 0.f});
}

} // namespace game
