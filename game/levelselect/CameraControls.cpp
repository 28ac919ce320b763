/*
 * Pans an orthographic camera by finger drag and keeps its position within four limits. Start
 * places the camera and works out the limits once; Update then moves and clamps it each frame.
 * defaultPosition has to be filled before Start runs, which the level map does in its Awake.
 */
#include "game/levelselect/CameraControls.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"

#include <algorithm>

namespace game {

void CameraControls::describe(eng::TypeBuilder<CameraControls>& t) {
    t.field("dragSpeed", &CameraControls::dragSpeed)
        .field("sizeX", &CameraControls::sizeX)
        .field("sizeY", &CameraControls::sizeY)
        .field("dragAxes", &CameraControls::dragAxes)
        .field("cameraPosition", &CameraControls::cameraPosition)
        .field("bounds", &CameraControls::bounds)
        .field("defaultPosition", &CameraControls::defaultPosition)
        .field("touchPos", &CameraControls::touchPos)
        .field("moveDir", &CameraControls::moveDir)
        .field("mapX", &CameraControls::mapX)
        .field("mapY", &CameraControls::mapY)
        .field("minX", &CameraControls::minX)
        .field("maxX", &CameraControls::maxX)
        .field("minY", &CameraControls::minY)
        .field("maxY", &CameraControls::maxY)
        .field("vertExtent", &CameraControls::vertExtent)
        .field("horzExtent", &CameraControls::horzExtent);
}

// The map and the touch conversion find the main camera by this tag.
void CameraControls::Awake() { gameObject().setTag("MainCamera"); }

void CameraControls::Start() {
    // A zero vector means that no position was given, and the camera stays where the scene put it.
    // Only x and y are taken over, so it keeps its own depth.
    if (defaultPosition != eng::Vec3{}) {
        const float z = transform().position().z;
        transform().setPosition({defaultPosition.x, defaultPosition.y, z});
    }
    mapX = bounds.size().x;
    mapY = bounds.size().y;
    bounds = CameraBounds::between(sizeX, sizeY);

    const eng::Camera* camera = eng::Camera::main();
    vertExtent = camera ? camera->orthographicSize : 0.f;
    horzExtent = vertExtent * static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());

    const eng::Vec2 c = bounds.center;
    // The limits apply to the camera's centre, so each edge moves inwards by half the view: with
    // mapX 30, centre 0 and horzExtent 8, x may run from -7 to 7.
    minX = horzExtent - mapX / 2.f + c.x;
    maxX = c.x + mapX / 2.f - horzExtent;
    minY = vertExtent - mapY / 2.f + c.y;
    maxY = c.y + mapY / 2.f - vertExtent;
}

void CameraControls::Update() {
    // Clamping comes second, so a drag past the edge is corrected in the same frame.
    drag();
    clamp();
}

void CameraControls::drag() {
    if (eng::Input::touchCount() < 1) return;
    const eng::Touch touch = eng::Input::getTouch(0);
    if (touch.phase != eng::TouchPhase::Moved) return;
    touchPos = {touch.deltaPosition.x, touch.deltaPosition.y, 0.f};
    switch (dragAxes) {
    case DragAxes::XY: moveDir = {touchPos.x, touchPos.y, 0.f}; break;
    case DragAxes::X: moveDir = {touchPos.x, 0.f, 0.f}; break;
    case DragAxes::y: moveDir = {0.f, touchPos.y, 0.f}; break;
    }
    // Subtracting moves the camera against the finger. With dragSpeed 10 and a frame of 0.02 s, a
    // move of 20 to the right shifts the camera 4 units left.
    transform().setPosition(transform().position() - moveDir * dragSpeed * eng::Time::deltaTime());
}

void CameraControls::clamp() {
    eng::Vec3 p = transform().position();
    // Below the minimum goes to the minimum, else above the maximum to the maximum.
    p.x = p.x < minX ? minX : std::min(p.x, maxX);
    p.y = p.y < minY ? minY : std::min(p.y, maxY);
    transform().setPosition(p);
}

} // namespace game
