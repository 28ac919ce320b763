#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/SceneSystem.hpp"

#include <vector>

namespace eng {

class GameObject;
class Scene;

// Tells objects when they drop out of sight: once a frame, before anything moves, it looks
// at where every live drawable ended the last frame. An object that some camera could see
// then, and whose drawables the main camera sees none of now, gets OnBecameInvisible on
// each of its components. A drawable switched off counts as out of sight.
class VisibilitySystem : public SceneSystem {
public:
    explicit VisibilitySystem(Scene& scene) : scene_(scene) {}

    void afterInput() override;

private:
    Scene& scene_;
    std::vector<Handle<GameObject>> seen_; // objects some camera could see at the last check
    std::vector<GameObject*> seenNow_;     // scratch: the objects seen now, by address
};

} // namespace eng
