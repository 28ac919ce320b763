#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/SceneSystem.hpp"

#include <vector>

namespace eng {

class Camera;
class GameObject;
class Scene;

// Tells objects when they drop out of sight: once a frame, before anything moves, it looks
// at where the live drawables of every object holding a SightListener ended the last frame.
// Such an object that some camera could see then, and whose drawables the main camera sees
// none of now, gets OnBecameInvisible on each of its listeners. A drawable switched off
// counts as out of sight. Objects nobody listens for are never measured.
class VisibilitySystem : public SceneSystem {
public:
    explicit VisibilitySystem(Scene& scene) : scene_(scene) {}

    void afterInput() override;

private:
    static bool inSight(const GameObject& object, const Camera& camera);
    static void tellVanished(GameObject& object);

    Scene& scene_;
    std::vector<Handle<GameObject>> seen_; // watched objects some camera could see at the last check
    std::vector<Handle<GameObject>> seenScratch_; // the next seen_, kept for its room
    std::vector<GameObject*> seenNow_;     // scratch: the objects seen now, by address
};

} // namespace eng
