#pragma once
#include "engine/core/Vec3.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {

class AssetLocator;
class Scene;
class GameObject;

// What the running game offers its components: the active scene, scene loads and object
// templates. The engine's runtime implements it; SceneManager forwards to it.
class SceneHost {
public:
    virtual ~SceneHost() = default;
    virtual Scene& activeScene() = 0;
    // Asks for a scene change at the end of this frame.
    virtual void requestLoad(const std::string& sceneName) = 0;
    virtual void requestLoad(int buildIndex) = 0;
    // The same, with the random generator seeded with `seed` as the new scene wakes, so
    // that the scene runs as it ran before with that seed (a replay).
    virtual void requestLoad(int buildIndex, std::uint32_t seed) {
        (void)seed;
        requestLoad(buildIndex);
    }
    // The seed the random generator was given as the active scene woke; nothing when the
    // run has no seed of its own.
    virtual std::optional<std::uint32_t> sceneSeed() const { return std::nullopt; }
    // Builds a copy of an object template; nullptr (and a log line) when it cannot.
    virtual GameObject* instantiate(const std::string& prefab, Vec3 position, Vec3 eulerAngles, GameObject* parent) = 0;
    // Builds a copy of a live object, as a new root or under `parent`.
    virtual GameObject* clone(const GameObject& original, Vec3 position, Vec3 eulerAngles, GameObject* parent) = 0;
    virtual int sceneCount() const = 0;
    virtual int buildIndexOf(const std::string& sceneName) const = 0;
    // Whether the scene at a build index has a file to load.
    virtual bool sceneExists(int buildIndex) const = 0;
    // The resource files of the running game; nullptr when it has none.
    virtual const AssetLocator* assetFiles() const { return nullptr; }
};

} // namespace eng
