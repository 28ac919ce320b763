#include "game/props/randomSkinGen.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

void randomSkinGen::describe(eng::TypeBuilder<randomSkinGen>& t) {
    t.field("skinsArray", &randomSkinGen::skinsArray)
        .field("faceArray", &randomSkinGen::faceArray)
        .field("body", &randomSkinGen::body)
        .field("face", &randomSkinGen::face);
}

void randomSkinGen::Awake() {
    if (skinsArray.empty()) return;
    const auto k = static_cast<size_t>(eng::Random::cosmeticInt(0, static_cast<int>(skinsArray.size())));
    show(body.get(), skinsArray[k]);
    // A face list shorter than the skins leaves the face as it is rather than guess.
    if (k < faceArray.size()) show(face.get(), faceArray[k]);
}

void randomSkinGen::show(eng::GameObject* object, const eng::SpriteName& sprite) {
    if (!object) return;
    if (auto* renderer = object->getComponent<eng::SpriteRenderer>()) renderer->sprite = sprite;
}

} // namespace game
