#pragma once
#include "engine/core/Vec3.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

class AssetLocator;
class Scene;
class GameObject;
class SceneHost;

// The game's view of scenes: the active one, and loading another by name or build index.
// A load happens at the end of the frame and discards every object of the old scene.
class SceneManager {
public:
    static Scene& activeScene();
    static void loadScene(const std::string& name);
    static void loadScene(int buildIndex);
    // A load whose scene wakes with the random generator seeded with `seed`.
    static void loadScene(int buildIndex, std::uint32_t seed);
    // The seed the active scene woke with (see SceneHost::sceneSeed).
    static std::optional<std::uint32_t> sceneSeed();
    static int sceneCountInBuildSettings();
    // -1 when the name is not in the build settings.
    static int buildIndexOf(const std::string& name);
    // Whether the scene at a build index exists yet (levels are added over time).
    static bool sceneExists(int buildIndex);
    // The resource files of the running game; nullptr when it has none.
    static const AssetLocator* assets();

    // Object templates and copies, built into the active scene.
    static GameObject* instantiate(const std::string& prefab, Vec3 position = {}, Vec3 eulerAngles = {},
                                   GameObject* parent = nullptr);
    static GameObject* instantiate(const GameObject& original, Vec3 position, Vec3 eulerAngles = {},
                                   GameObject* parent = nullptr);
    // Destroys at the end of the frame, or after `delay` game seconds.
    static void destroy(GameObject* object, float delay = 0.f);

    // Finding in the active scene (see Scene).
    static GameObject* find(const std::string& name);
    static GameObject* findWithTag(const std::string& tag);

    // The runtime registers itself here.
    static void setHost(SceneHost* host);
    static SceneHost* host();
};

} // namespace eng
