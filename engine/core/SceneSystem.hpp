#pragma once

namespace eng {

class RenderContext;

// A per-scene engine system (the physics world, the interface's event handling) that lives
// and dies with its scene; created on first use through Scene::system<T>(). The frame loop
// calls its hooks at their places in the frame.
class SceneSystem {
public:
    SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;
    virtual ~SceneSystem() = default;

    // Frame step 1, once the touch and pointer state of the frame is known.
    virtual void afterInput() {}
    // Frame step 3, after the components' FixedUpdate of one physics step.
    virtual void physicsStep(float /*step*/) {}
    // Frame step 7, after the world is drawn: screen-space layers (the canvas, overlays).
    virtual void drawOverlay(RenderContext& /*ctx*/) {}
};

} // namespace eng
