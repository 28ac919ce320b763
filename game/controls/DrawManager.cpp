#include "game/controls/DrawManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

void DrawManager::describe(eng::TypeBuilder<DrawManager>& t) {
    t.field("drawTemplate", &DrawManager::drawTemplate)
        .field("theTrail", &DrawManager::theTrail)
        .field("startPos", &DrawManager::startPos);
}

void DrawManager::Start() {
    // The plane faces the camera: its normal is the camera's backward direction.
    const eng::Camera* camera = eng::Camera::main();
    const eng::Vec3 backward = camera ? -camera->transform().forward() : eng::Vec3{0.f, 0.f, -1.f};
    planeObj = eng::Plane::through(backward, transform().position());
}

std::optional<eng::Vec3> DrawManager::pointOnPlane(eng::Vec2 screen) const {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return std::nullopt;
    const eng::Ray ray = camera->screenPointToRay(screen);
    const std::optional<float> along = planeObj.raycast(ray);
    if (!along) return std::nullopt;
    return ray.point(*along);
}

// The mouse is the first finger here, so the pointer's press is the touch's beginning.
bool DrawManager::touchBegins() {
    return (eng::Input::touchCount() > 0 && eng::Input::getTouch(0).phase == eng::TouchPhase::Began) ||
           eng::Input::getMouseButtonDown();
}

// Held counts from the frame after the press: a fresh copy stays put on its first frame.
bool DrawManager::touchMoves() {
    return (eng::Input::touchCount() > 0 && eng::Input::getTouch(0).phase == eng::TouchPhase::Moved) ||
           (eng::Input::getMouseButton() && !eng::Input::getMouseButtonDown());
}

void DrawManager::Update() {
    if (LevelState::current().standsStill()) return;
    if (touchBegins()) beginTrail();
    if (touchMoves()) followPointer();
}

void DrawManager::beginTrail() {
    GameMaster::countTouchMove();
    if (!drawTemplate.empty()) theTrail = eng::SceneManager::instantiate(drawTemplate.name, transform().position());
    if (auto point = pointOnPlane(eng::Input::mousePosition())) startPos = *point;
}

void DrawManager::followPointer() {
    if (!theTrail) return;
    if (auto point = pointOnPlane(eng::Input::mousePosition())) theTrail->transform().setPosition(*point);
}

} // namespace game
