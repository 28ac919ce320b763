/*
 * Lets the mouse drag an object: a press that hits a collider belonging to this component starts
 * the drag, and the object follows until the button is up.
 */
#include "engine/app/PointerFollower.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Camera.hpp"

namespace eng {

void PointerFollower::Update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Vec3 p = camera->screenToWorldPoint({Input::mousePosition().x, Input::mousePosition().y, 0.f});
    const Vec2 pointer{p.x, p.y};
    const Vec3 at = transform().position();
    if (Input::getMouseButtonDown()) {
        PhysicsWorld* physics = gameObject().scene().findSystem<PhysicsWorld>();
        Collider2D* hit = physics ? physics->overlapPoint(pointer) : nullptr;
        following_ = hit && hit->gameObject().getComponentInParent<PointerFollower>() == this;
        // The offset keeps the grabbed point under the pointer: object at x 5, pointer at 4, grip
        // 1; at pointer 7 the object goes to 8.
        grip_ = Vec2{at.x, at.y} - pointer;
    }
    if (following_ && Input::getMouseButton())
        transform().setPosition({pointer.x + grip_.x, pointer.y + grip_.y, at.z});
    if (!Input::getMouseButton()) following_ = false;
}

} // namespace eng
