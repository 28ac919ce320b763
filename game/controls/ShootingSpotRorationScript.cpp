#include "game/controls/ShootingSpotRorationScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace {
// The signed turn in degrees, in [-180, 180), that takes `from` to `to` the short way.
float shortestTurn(float from, float to) {
    // From 170 to -170: -340 + 180 is -160, adding 360 makes 200, and less 180 leaves a turn of 20
    // instead of -340.
    const float turn = std::fmod(to - from + 180.f, 360.f);
    return (turn < 0.f ? turn + 360.f : turn) - 180.f;
}
} // namespace

void ShootingSpotRorationScript::describe(eng::TypeBuilder<ShootingSpotRorationScript>& t) {
    t.field("offset", &ShootingSpotRorationScript::offset)
        .field("target", &ShootingSpotRorationScript::target)
        .field("speed", &ShootingSpotRorationScript::speed);
}

void ShootingSpotRorationScript::Update() {
    if (!target) return;
    const eng::Vec3 d = target->transform().position() - transform().position();
    const float desired = std::atan2(d.y, d.x) * 180.f / std::numbers::pi_v<float> + offset;
    const float current = transform().rotationZ();
    // At speed 5 a frame of 0.02 s covers a tenth of the turn; the cap stops a long frame from
    // turning past the target.
    const float fraction = std::min(speed * eng::Time::deltaTime(), 1.f);
    transform().setRotationZ(current + shortestTurn(current, desired) * fraction);
}

void ShootingSpotRorationScript::setTarget(eng::GameObject* targetObject) { target = targetObject; }

} // namespace game
