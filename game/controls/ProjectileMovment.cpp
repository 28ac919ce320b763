#include "game/controls/ProjectileMovment.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void ProjectileMovment::describe(eng::TypeBuilder<ProjectileMovment>& t) {
    t.field("dir", &ProjectileMovment::dir).field("boundY", &ProjectileMovment::boundY).field("Continer", &ProjectileMovment::Continer);
}

void ProjectileMovment::Awake() { body = gameObject().getComponent<eng::Rigidbody2D>(); }

void ProjectileMovment::Start() {
    if (body) body->addForce(dir.xy());
}

void ProjectileMovment::FixedUpdate() {
    if (!body || body->gameObject().transform().position().y >= boundY) return;
    // Only the object in `Continer` is destroyed, so with none set nothing is removed.
    if (Continer) eng::SceneManager::destroy(Continer.get());
}

} // namespace game
