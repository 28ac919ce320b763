#include "engine/render/WorldRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/WorldDrawable.hpp"

#include <algorithm>

namespace eng {

const std::vector<WorldDrawable*>& WorldRenderer::drawOrder(const Scene& scene) {
    entries_.clear();
    for (WorldDrawable* d : scene.componentsOfType<WorldDrawable>())
        if (d->isActiveAndEnabled())
            entries_.push_back({d, d->sortingOrder, d->transform().position().z});
    // Stable, so equal order and depth keep scene order.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        // At equal sortingOrder, z 5 is drawn before z 2, so the nearer one covers the farther.
        return a.z > b.z;
    });
    order_.clear();
    for (const Entry& e : entries_) order_.push_back(e.drawable);
    return order_;
}

void WorldRenderer::render(Scene& scene, RenderContext& ctx) {
    const Camera* camera = Camera::mainOf(scene);
    ctx.clear(camera ? camera->backgroundColor : Color::black());
    if (camera)
        for (WorldDrawable* d : drawOrder(scene))
            if (d->visibleTo(*camera)) d->draw(ctx, *camera);
    for (SceneSystem* system : scene.systems()) system->drawOverlay(ctx);
}

} // namespace eng
