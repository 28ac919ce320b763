#include "game/bosses/LaserScript.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

namespace {
void show(const eng::Handle<eng::SpriteRenderer>& part) {
    if (part) part->gameObject().setActive(true);
}
void light(const eng::Handle<eng::SpriteRenderer>& part, float alpha) {
    if (part) part->color = {1.f, 1.f, 1.f, alpha};
}
} // namespace

void LaserScript::describe(eng::TypeBuilder<LaserScript>& t) {
    t.field("laser", &LaserScript::laser)
        .field("glow", &LaserScript::glow)
        .field("lightStart", &LaserScript::lightStart)
        .field("lightMiddle", &LaserScript::lightMiddle)
        .field("laserAnim", &LaserScript::laserAnim)
        .field("spawned", &LaserScript::spawned)
        .operation("Spawned", &LaserScript::Spawned);
}

void LaserScript::Spawned() {
    show(laser);
    show(glow);
    show(lightStart);
    show(lightMiddle);
    spawned = true;
    if (laserAnim) laserAnim->setBool("spawned", true);
}

void LaserScript::Update() {
    if (!spawned) return;
    const float alpha = eng::Random::cosmeticFloat(0.2f, 0.3f);
    light(lightStart, alpha);
    light(lightMiddle, alpha);
    if (laser) {
        eng::Transform& beam = laser->transform();
        const eng::Vec3 scale = beam.localScale();
        beam.setLocalScale({eng::Random::cosmeticFloat(0.9f, 1.1f), scale.y, scale.z});
    }
}

} // namespace game
