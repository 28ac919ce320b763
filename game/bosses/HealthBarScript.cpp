#include "game/bosses/HealthBarScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

void HealthBarScript::describe(eng::TypeBuilder<HealthBarScript>&) {}

// Found when the bar is created, before any boss's start-up uses it.
void HealthBarScript::Awake() { bar = gameObject().findChild("Bar"); }

void HealthBarScript::SetSize(float sizeNormalized) {
    if (bar) bar->transform().setLocalScale({sizeNormalized, 1.f, 0.f});
}

void HealthBarScript::SetColor(eng::Color color) {
    if (!bar) return;
    if (eng::GameObject* sprite = bar->findChild("BarSprite"))
        if (auto* renderer = sprite->getComponent<eng::SpriteRenderer>()) renderer->color = color;
}

} // namespace game
