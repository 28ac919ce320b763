#include "game/controls/CannonShot.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void CannonShot::describe(eng::TypeBuilder<CannonShot>& t) { t.field("boundY", &CannonShot::boundY); }

void CannonShot::Awake() { body = gameObject().getComponent<eng::Rigidbody2D>(); }

void CannonShot::FixedUpdate() {
    if (transform().position().y < boundY) eng::SceneManager::destroy(&gameObject());
}

} // namespace game
