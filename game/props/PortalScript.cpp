#include "game/props/PortalScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/LevelState.hpp"

namespace game {

void PortalScript::describe(eng::TypeBuilder<PortalScript>& t) {
    t.field("firePoints", &PortalScript::firePoints)
        .field("SmallGoo", &PortalScript::SmallGoo)
        .field("gooSpawnTimer", &PortalScript::gooSpawnTimer)
        .field("force", &PortalScript::force, {-1000.0, 1000.0})
        .operation("Shoot", &PortalScript::Shoot);
}

float PortalScript::nextThrowIn() { return static_cast<float>(eng::Random::rangeInt(2, 7)); }

void PortalScript::Start() { gooSpawnTimer = nextThrowIn(); }

void PortalScript::Update() {
    if (LevelState::current().standsStill()) return;
    if (gooSpawnTimer <= 0.f) {
        Shoot();
        gooSpawnTimer = nextThrowIn();
    } else {
        gooSpawnTimer -= eng::Time::deltaTime();
    }
}

void PortalScript::Shoot() {
    if (firePoints.empty() || SmallGoo.empty()) return;
    const auto pick = static_cast<size_t>(eng::Random::rangeInt(0, static_cast<int>(firePoints.size())));
    eng::GameObject* point = firePoints[pick].get();
    if (!point) return;
    const eng::Vec3 from = point->transform().position();
    eng::GameObject* goo = eng::SceneManager::instantiate(SmallGoo.name, from);
    if (!goo) return;
    // A fire point on the portal itself gives no direction, so that goo gets no push.
    if (auto* body = goo->getComponentInChildren<eng::Rigidbody2D>(true))
        body->addImpulse((transform().position() - from).normalized().xy() * force);
}

} // namespace game
