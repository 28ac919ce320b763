#include "game/replay/GhostFinger.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace game {

void GhostFinger::describe(eng::TypeBuilder<GhostFinger>& t) {
    t.field("ringPrefab", &GhostFinger::ringPrefab).field("depth", &GhostFinger::depth);
}

void GhostFinger::Awake() { show(false); }

void GhostFinger::Update() {
    eng::Camera* camera = eng::Camera::main();
    if (eng::Input::touchCount() == 0 || !camera) return show(false);
    const eng::Touch touch = eng::Input::getTouch(0);
    const eng::Vec3 world = camera->screenToWorldPoint({touch.position.x, touch.position.y, 0.f});
    const eng::Vec3 at{world.x, world.y, depth};
    if (touch.phase == eng::TouchPhase::Began) {
        // A new grab starts a fresh trail where it lands.
        transform().setPosition(at);
        for (auto* trail : gameObject().getComponentsInChildren<eng::TrailRenderer>()) trail->clear();
        if (!ringPrefab.empty()) eng::SceneManager::instantiate(ringPrefab.name, at);
    }
    transform().setPosition(at);
    show(true);
}

void GhostFinger::show(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    for (auto* sprite : gameObject().getComponentsInChildren<eng::SpriteRenderer>()) sprite->setEnabled(shown);
    for (auto* trail : gameObject().getComponentsInChildren<eng::TrailRenderer>()) {
        trail->emitting = shown;
        if (!shown) trail->clear();
    }
}

} // namespace game
