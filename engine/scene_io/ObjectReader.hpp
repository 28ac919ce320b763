#pragma once
#include "engine/core/Vec3.hpp"
#include "engine/scene_io/LoadContext.hpp"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Scene;
class PrefabLibrary;
class Component;

// Turns the JSON of one object (with its components and children) into live objects.
// An object may be an instance of a prefab ("prefab": name) that overrides fields with
// "set": {"Component": {...}} or {"Child/Path:Component": {...}}.
class ObjectReader {
public:
    static constexpr int kMaxObjectDepth = 50;
    static constexpr int kMaxObjects = 20000;
    // Components on one object (its prefab's and its own): each costs every frame.
    static constexpr std::size_t kMaxComponents = 32;

    ObjectReader(Scene& scene, PrefabLibrary& prefabs) : scene_(scene), prefabs_(prefabs) {}

    // Builds the object under `parent` (nullptr: the scene root); problems go to `ctx`.
    GameObject* read(const nlohmann::json& j, GameObject* parent, LoadContext& ctx);
    // Builds an instance of a prefab from its file, with its own references resolved.
    GameObject* readPrefab(const std::string& name, GameObject* parent, LoadContext& outer);

private:
    void readHeader(GameObject& o, const nlohmann::json& j, LoadContext& ctx);
    void readTransform(GameObject& o, const nlohmann::json& j, LoadContext& ctx);
    void readComponents(GameObject& o, const nlohmann::json& list, LoadContext& ctx);
    void readFields(Component& c, const nlohmann::json& j, LoadContext& ctx, bool isNew);
    void readOverrides(GameObject& o, const nlohmann::json& set, LoadContext& ctx);
    void readChildren(GameObject& o, const nlohmann::json& list, LoadContext& ctx);

    static int depthUnder(const GameObject* parent);
    bool withinLimits(GameObject* parent, LoadContext& ctx);

    Scene& scene_;
    PrefabLibrary& prefabs_;
    // The prefabs being expanded, outermost first.
    std::vector<std::string> expanding_;
    int made_ = 0;
    bool overBudget_ = false;
};

} // namespace eng
