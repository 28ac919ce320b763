#include "game/level/GooFace.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

eng::SpriteName GooFace::shown(const eng::GameObject* face) {
    if (!face) return {};
    const auto* sprite = face->getComponent<eng::SpriteRenderer>();
    return sprite ? sprite->sprite : eng::SpriteName{};
}

void GooFace::show(eng::GameObject* face, const eng::SpriteName& sprite) {
    if (!face) return;
    if (auto* shownSprite = face->getComponent<eng::SpriteRenderer>()) shownSprite->sprite = sprite;
}

} // namespace game
