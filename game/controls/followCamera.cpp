#include "game/controls/followCamera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"

namespace game {

void followCamera::describe(eng::TypeBuilder<followCamera>&) {}

void followCamera::Update() {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    const eng::Vec2 pointer = eng::Input::mousePosition();
    transform().setPosition(camera->screenToWorldPoint({pointer.x, pointer.y, 10.f}));
}

} // namespace game
