#pragma once
#include <vector>

namespace eng {

class Camera;
class RenderContext;
class Scene;
class WorldDrawable;

// Draws a scene: the main camera's background, the world's drawables in order, then every
// scene system's overlay (the interface canvas). Keeps its list between frames.
class WorldRenderer {
public:
    void render(Scene& scene, RenderContext& ctx);
    // The live drawables of the scene in drawing order (first drawn first).
    const std::vector<WorldDrawable*>& drawOrder(const Scene& scene);

private:
    struct Entry {
        WorldDrawable* drawable;
        int sortingOrder;
        float z;
    };
    std::vector<Entry> entries_;
    std::vector<WorldDrawable*> order_;
};

} // namespace eng
