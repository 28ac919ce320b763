#include "engine/render/VisibilitySystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldDrawable.hpp"

#include <algorithm>

namespace eng {

void VisibilitySystem::afterInput() {
    const Camera* camera = Camera::mainOf(scene_);
    if (!camera) return; // without a camera nothing changes sight
    // In scene order an object's drawables come one after another.
    std::vector<Handle<GameObject>> seen;
    seenNow_.clear();
    for (WorldDrawable* drawable : scene_.componentsOfType<WorldDrawable>()) {
        GameObject* object = &drawable->gameObject();
        if (!seenNow_.empty() && seenNow_.back() == object) continue;
        if (drawable->isActiveAndEnabled() && drawable->visibleTo(*camera)) {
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
    seen_ = std::move(seen);
    for (GameObject* object : vanished)
        for (Component* c : object->components())
            if (c->isActiveAndEnabled()) c->OnBecameInvisible();
}

} // namespace eng
