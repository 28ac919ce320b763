#include "game/controls/Projectile.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"

#include <cmath>
#include <numbers>

namespace game {

void Projectile::describe(eng::TypeBuilder<Projectile>& t) { t.operation("shoot", &Projectile::shoot); }

void Projectile::Awake() { body = gameObject().getComponent<eng::Rigidbody2D>(); }

void Projectile::shoot(float angle) {
    if (!body) return;
    const float radians = angle * std::numbers::pi_v<float> / 180.f;
    const auto strength = static_cast<float>(eng::Random::rangeInt(900000, 1500000));
    // An angle of 90 gives about (0, 1), a push along the y axis.
    body->addForce(eng::Vec2{std::cos(radians), std::sin(radians)} * strength);
}

} // namespace game
