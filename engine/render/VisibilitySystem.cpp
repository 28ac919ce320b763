#include "engine/render/VisibilitySystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SightListener.hpp"
#include "engine/render/WorldDrawable.hpp"

#include <algorithm>

namespace eng {

void VisibilitySystem::afterInput() {
    const Camera* camera = Camera::mainOf(scene_);
    if (!camera) return; // without a camera nothing changes sight
    // In scene order an object's listeners come one after another.
    std::vector<Handle<GameObject>>& seen = seenScratch_;
    seen.clear();
    seenNow_.clear();
    const GameObject* last = nullptr;
    for (SightListener* listener : scene_.componentsOfType<SightListener>()) {
        GameObject* object = &listener->gameObject();
        if (object == last) continue;
        last = object;
        if (inSight(*object, *camera)) {
            seenNow_.push_back(object);
            seen.emplace_back(object);
        }
    }
    std::sort(seenNow_.begin(), seenNow_.end());
    std::vector<GameObject*> vanished;
    for (const Handle<GameObject>& before : seen_) {
        GameObject* object = before.get();
        if (object && object->activeInHierarchy() && !std::binary_search(seenNow_.begin(), seenNow_.end(), object))
            vanished.push_back(object);
    }
    std::swap(seen_, seen);
    for (GameObject* object : vanished) tellVanished(*object);
}

bool VisibilitySystem::inSight(const GameObject& object, const Camera& camera) {
    for (Component* c : object.components()) {
        auto* drawable = Component::as<WorldDrawable>(c);
        if (drawable && drawable->isActiveAndEnabled() && drawable->visibleTo(camera)) return true;
    }
    return false;
}

void VisibilitySystem::tellVanished(GameObject& object) {
    for (Component* c : object.components())
        if (auto* listener = Component::as<SightListener>(c); listener && c->isActiveAndEnabled())
            listener->OnBecameInvisible();
}

} // namespace eng
