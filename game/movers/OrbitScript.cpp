#include "game/movers/OrbitScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "game/level/LevelState.hpp"

#include <cmath>
#include <numbers>

namespace game {

void OrbitScript::describe(eng::TypeBuilder<OrbitScript>& t) {
    t.field("baseGoo", &OrbitScript::baseGoo)
        .field("sprit", &OrbitScript::sprit)
        .field("orbitDistance", &OrbitScript::orbitDistance)
        .field("orbitDegreesPerSec", &OrbitScript::orbitDegreesPerSec);
}

void OrbitScript::FixedUpdate() {
    if (LevelState::current().gameIsPaused || !sprit || sprit->enabled()) return;
    if (auto* trail = gameObject().getComponent<eng::TrailRenderer>()) trail->setEnabled(false);
}

void OrbitScript::LateUpdate() {
    if (LevelState::current().gameIsPaused || !baseGoo) return;
    const eng::Vec3 centre = baseGoo->transform().position();
    const eng::Vec3 at = transform().position();
    // Back on the circle first, however the object was pushed off it.
    const eng::Vec2 offset = (at - centre).xy().normalized() * orbitDistance;
    const float degrees = orbitDegreesPerSec * eng::Time::deltaTime();
    const float radians = degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    transform().setPosition({centre.x + offset.x * c - offset.y * s, centre.y + offset.x * s + offset.y * c, at.z});
    transform().setRotationZ(transform().rotationZ() + degrees);
}

} // namespace game
