#include "game/controls/projectilebodychangeScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

void projectilebodychangeScript::describe(eng::TypeBuilder<projectilebodychangeScript>& t) {
    t.field("bodyArray", &projectilebodychangeScript::bodyArray).field("body", &projectilebodychangeScript::body);
}

void projectilebodychangeScript::Awake() {
    // Only the first five skins are ever chosen.
    const int index = eng::Random::cosmeticInt(0, 5);
    if (!body || index >= static_cast<int>(bodyArray.size())) return;
    if (auto* sprite = body->getComponent<eng::SpriteRenderer>()) sprite->sprite = bodyArray[static_cast<size_t>(index)];
}

} // namespace game
