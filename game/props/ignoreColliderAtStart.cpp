#include "game/props/ignoreColliderAtStart.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void ignoreColliderAtStart::describe(eng::TypeBuilder<ignoreColliderAtStart>& t) {
    t.field("timer", &ignoreColliderAtStart::timer).field("firstTimeEnable", &ignoreColliderAtStart::firstTimeEnable);
}

void ignoreColliderAtStart::Start() {
    collider = gameObject().getComponent<eng::CapsuleCollider2D>();
    rb = gameObject().getComponent<eng::Rigidbody2D>();
}

void ignoreColliderAtStart::Update() {
    if (timer < 0.f && collider && !collider->enabled() && firstTimeEnable) {
        eng::Log::write(gameObject().path() + ": collider on, at rest");
        collider->setEnabled(true);
        if (rb) {
            rb->setVelocity({});
            rb->setAngularVelocity(0.f);
        }
        firstTimeEnable = false;
    } else {
        timer -= eng::Time::deltaTime();
    }
}

} // namespace game
