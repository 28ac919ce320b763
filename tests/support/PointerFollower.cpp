#include "support/PointerFollower.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"

void PointerFollower::Update() {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 screen = eng::Input::mousePosition();
    const eng::Vec3 p = camera->screenToWorldPoint({screen.x, screen.y, 0.f});
    const eng::Vec2 pointer{p.x, p.y};
    const eng::Vec3 at = transform().position();
    if (eng::Input::getMouseButtonDown()) {
        eng::PhysicsWorld* physics = gameObject().scene().findSystem<eng::PhysicsWorld>();
        eng::Collider2D* hit = physics ? physics->overlapPoint(pointer) : nullptr;
        following_ = hit && hit->gameObject().getComponentInParent<PointerFollower>() == this;
        // Taken once per press: an object at x 3 and a pointer at 3.5 give -0.5, so a pointer at 5
        // later puts the object at 4.5.
        grip_ = eng::Vec2{at.x, at.y} - pointer;
    }
    if (following_ && eng::Input::getMouseButton())
        transform().setPosition({pointer.x + grip_.x, pointer.y + grip_.y, at.z});
    if (!eng::Input::getMouseButton()) following_ = false;
}
