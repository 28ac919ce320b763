#include "game/play/LostGooPicture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "game/level/LevelState.hpp"

#include <string>

namespace game {
namespace {
// The body sprite of the level's first goo, in scene order; empty when it has none.
std::string firstGooSprite() {
    for (eng::GameObject* goo : eng::SceneManager::activeScene().findAllWithTag("Bubbles"))
        if (auto* body = goo->getComponent<eng::SpriteRenderer>(); body && !body->sprite.empty()) return body->sprite.name;
    return {};
}
} // namespace

void LostGooPicture::describe(eng::TypeBuilder<LostGooPicture>&) {}

void LostGooPicture::OnEnable() {
    auto* picture = gameObject().getComponent<eng::Image>();
    if (!picture) return;
    std::string sprite = LevelState::current().lostGoo;
    if (sprite.empty()) sprite = firstGooSprite();
    if (!sprite.empty()) picture->sprite = eng::SpriteName{sprite};
}

} // namespace game
