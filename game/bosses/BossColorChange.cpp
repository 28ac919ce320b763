#include "game/bosses/BossColorChange.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

void BossColorChange::describe(eng::TypeBuilder<BossColorChange>& t) {
    t.field("timeLeft", &BossColorChange::timeLeft).field("targetColor", &BossColorChange::targetColor);
}

void BossColorChange::Start() { renderer = gameObject().getComponent<eng::SpriteRenderer>(); }

void BossColorChange::Update() {
    if (!renderer) return;
    const float dt = eng::Time::deltaTime();
    if (timeLeft <= dt) {
        renderer->color = targetColor;
        const float r = eng::Random::cosmeticValue(), g = eng::Random::cosmeticValue(), b = eng::Random::cosmeticValue();
        targetColor = {r, g, b, 1.f};
        timeLeft = 1.f;
    } else {
        renderer->color = eng::Color::lerp(renderer->color, targetColor, dt / timeLeft);
        timeLeft -= dt;
    }
}

} // namespace game
