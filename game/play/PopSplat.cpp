#include "game/play/PopSplat.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <string>
#include <utility>

namespace game {
namespace {
// The goo that died here: a goo or a piece of ammunition standing exactly where the splat
// was made, still drawn (it is hidden only after its death effect is made).
eng::SpriteRenderer* gooAt(eng::Vec3 at) {
    constexpr float kSamePlace = 0.05f;
    for (const char* tag : {"Bubbles", "Projectile"})
        for (eng::GameObject* goo : eng::SceneManager::activeScene().findAllWithTag(tag))
            if ((goo->transform().position() - at).length() < kSamePlace)
                if (auto* sprite = goo->getComponent<eng::SpriteRenderer>(); sprite && sprite->enabled()) return sprite;
    return nullptr;
}

// The middle tone of each goo body, for the drops.
eng::Color dropColour(const std::string& sprite) {
    static const std::pair<const char*, eng::Color> kTones[] = {
        {"goo_green", eng::Color::rgb255(111, 216, 58)},   {"goo_blue", eng::Color::rgb255(58, 184, 240)},
        {"goo_pink", eng::Color::rgb255(255, 110, 196)},   {"goo_yellow", eng::Color::rgb255(255, 216, 58)},
        {"goo_purple", eng::Color::rgb255(164, 92, 240)},  {"goo_orange", eng::Color::rgb255(255, 154, 60)},
        {"goo_grey", eng::Color::rgb255(184, 192, 204)},   {"goo_red", eng::Color::rgb255(255, 90, 74)},
        {"ammo_goo", eng::Color::rgb255(255, 176, 32)},    {"goo_sprint", eng::Color::rgb255(160, 230, 110)},
        {"goo_bloat", eng::Color::rgb255(255, 214, 90)},   {"goo_puff", eng::Color::rgb255(120, 230, 210)},
    };
    for (const auto& [name, tone] : kTones)
        if (sprite == name) return tone;
    return eng::Color::white();
}
} // namespace

void PopSplat::describe(eng::TypeBuilder<PopSplat>& t) {
    t.field("body", &PopSplat::body).field("squashX", &PopSplat::squashX).field("squashY", &PopSplat::squashY);
}

void PopSplat::Awake() {
    eng::SpriteRenderer* goo = gooAt(transform().position());
    if (!goo) return;
    if (body) {
        body->sprite = goo->sprite;
        body->size = {goo->size.x * squashX, goo->size.y * squashY};
    }
    const eng::Color tone = dropColour(goo->sprite.name);
    for (auto* drops : gameObject().getComponents<eng::ParticleEffect>()) {
        drops->startColors = {tone, eng::Color::lerp(tone, eng::Color::white(), 0.4f)};
        drops->clear();
        drops->play();
    }
}

} // namespace game
