#include "game/bosses/IronManProjectileBehaviourScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void IronManProjectileBehaviourScript::describe(eng::TypeBuilder<IronManProjectileBehaviourScript>& t) {
    t.field("speed", &IronManProjectileBehaviourScript::speed)
        .field("destoryEffect", &IronManProjectileBehaviourScript::destoryEffect)
        .field("hitEffect", &IronManProjectileBehaviourScript::hitEffect)
        .field("effectPoint", &IronManProjectileBehaviourScript::effectPoint);
}

void IronManProjectileBehaviourScript::Update() {
    transform().translate(transform().up() * (-speed * eng::Time::deltaTime()));
}

void IronManProjectileBehaviourScript::OnTriggerEnter2D(eng::Collider2D& other) {
    if (burst_) return;
    eng::GameObject& hit = other.gameObject();
    if (hit.compareTag("Marker")) {
        const eng::Vec2 centre = other.bounds().center();
        effectPoint = {centre.x, centre.y, hit.transform().position().z};
        DestoryProjectile(false);
        eng::SceneManager::destroy(&hit);
    } else if (hit.compareTag("Bubbles")) {
        effectPoint = hit.transform().position();
        DestoryProjectile(true);
    }
}

void IronManProjectileBehaviourScript::DestoryProjectile(bool isHit) {
    burst_ = true;
    const eng::PrefabName& effect = isHit ? hitEffect : destoryEffect;
    if (!effect.empty()) eng::SceneManager::instantiate(effect.name, effectPoint);
    eng::SceneManager::destroy(&gameObject());
}

} // namespace game
