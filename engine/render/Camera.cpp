#include "engine/render/Camera.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneHost.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/device/Screen.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("orthographicSize", &Camera::orthographicSize)
        .field("playAreaAspect", &Camera::playAreaAspect)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("depth", &Camera::depth);
}

Camera* Camera::main() {
    SceneHost* host = SceneManager::host();
    return host ? mainOf(host->activeScene()) : nullptr;
}

Camera* Camera::mainOf(const Scene& scene) {
    // Asked for many times a frame: keep the answer (a camera or none) while the scene's
    // tree and its switches stay the same, and the kept camera is still live and tagged.
    static struct {
        unsigned long scene = 0;
        unsigned long version = 0;
        bool none = false;
        Handle<Camera> camera;
    } kept;
    if (kept.scene == scene.id() && kept.version == scene.structureVersion()) {
        if (kept.none) return nullptr;
        Camera* camera = kept.camera.get();
        // Only a tagged camera is reused. An untagged fallback is searched for again on each call,
        // so a camera tagged later can take over.
        if (camera && camera->isActiveAndEnabled() && camera->gameObject().compareTag("MainCamera")) return camera;
    }
    Camera* found = findMain(scene);
    kept = {scene.id(), scene.structureVersion(), found == nullptr, found};
    return found;
}

Camera* Camera::findMain(const Scene& scene) {
    Camera* first = nullptr;
    for (Camera* camera : scene.componentsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (camera->gameObject().compareTag("MainCamera")) return camera;
        if (!first) first = camera;
    }
    return first;
}

Vec2 Camera::viewportSize() const {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Camera::aspect() const {
    Vec2 size = viewportSize();
    return size.x / size.y;
}

float Camera::viewHeight() const {
    const float height = orthographicSize * 2.f;
    // A screen narrower than the play area shows it whole, with more room above and below.
    const float shape = aspect();
    // A shape of 0, from a screen without width, must leave here before the division below.
    if (playAreaAspect <= 0.f || shape <= 0.f || shape >= playAreaAspect) return height;
    // With size 5 and a 16:9 play area on a 4:3 screen, 10 × 1.778 / 1.333 gives 13.33 units of
    // height, and so 17.78 of width, just the play area's.
    return height * playAreaAspect / shape;
}

float Camera::pixelsPerUnit() const { return viewportSize().y / viewHeight(); }

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Vec3 eye = transform().position();
    // At 1920 × 1080 with size 5 there are 108 pixels to a unit, so x 1500 lies (1500 - 960) / 108
    // = 5 units right of the eye. The camera's rotation plays no part.
    Vec2 offset = (screen.xy() - viewportSize() * 0.5f) / pixelsPerUnit();
    return {eye.x + offset.x, eye.y + offset.y, eye.z + screen.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 eye = transform().position();
    // Undoes `screenToWorldPoint`: 5 units right of the eye gives 5 × 108 + 960 = 1500. Change the
    // two together.
    Vec2 pixels = (world.xy() - eye.xy()) * pixelsPerUnit() + viewportSize() * 0.5f;
    return {pixels.x, pixels.y, world.z - eye.z};
}

Ray Camera::screenPointToRay(Vec2 screen) const { return {screenToWorldPoint({screen, 0.f}), transform().forward()}; }

ScreenRect Camera::worldToScreenRect(Vec2 center, Vec2 size) const {
    Vec3 c = worldToScreenPoint({center, 0.f});
    Vec2 s = size * pixelsPerUnit();
    return {c.x - s.x * 0.5f, c.y - s.y * 0.5f, s.x, s.y};
}

} // namespace eng
