#include "engine/render/VisibilitySystem.hpp"

#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldDrawable.hpp"

#include <unordered_map>

namespace eng {

void VisibilitySystem::afterInput() {
    const Camera* camera = Camera::mainOf(scene_);
    if (!camera) return; // without a camera nothing changes sight
    std::vector<Seen> now;
    std::unordered_map<const GameObject*, size_t> index;
    for (Component* c : scene_.allComponents()) {
        auto* drawable = dynamic_cast<WorldDrawable*>(c);
        if (!drawable || !drawable->isActiveAndEnabled()) continue;
        GameObject* object = &drawable->gameObject();
        auto [it, fresh] = index.try_emplace(object, now.size());
        if (fresh) now.push_back({object, false});
        now[it->second].visible = now[it->second].visible || drawable->visibleTo(*camera);
    }
    std::vector<GameObject*> vanished;
    for (const Seen& before : seen_) {
        GameObject* object = before.object.get();
        if (!before.visible || !object || !object->activeInHierarchy()) continue;
        auto it = index.find(object);
        if (it == index.end() || !now[it->second].visible) vanished.push_back(object);
    }
    seen_ = std::move(now);
    for (GameObject* object : vanished)
        for (Component* c : object->components())
            if (c->isActiveAndEnabled()) c->OnBecameInvisible();
}

} // namespace eng
