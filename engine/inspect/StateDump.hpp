#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace eng {

class Engine;
class GameObject;

// The state of a running game as JSON, for tests and tools:
//   {"frame", "time", "timeScale", "scene": {"name", "buildIndex"}, "flags": {...},
//    "objects": [...], "store": {key: value}, "log": [...], "vibrations": [...], "openedLinks": [...],
//    "ads": {"banners": [{"unit", "state", "shown", "size", "position", "rect"}], "interstitials": [...],
//            "rewardedAds": [...], "covering", "history": [{"format", "unit", "event"}]}}
// Every object of the scene, inactive ones included, depth-first, as
//   {"path", "name", "tag", "activeSelf", "activeInHierarchy", "position", "scale",
//    "components": [{"type", "enabled", "fields": {...}}], ...}
// where the position is in world units and the scale is the object's own. Keys that only
// some objects have (rect, text, sprite, colour, the interface's state and bindings) come
// from contributors that the modules drawing or handling those objects add.
class StateDump {
public:
    // Looks at an object and adds the keys it knows about to the object's entry.
    using Contributor = void (*)(const GameObject&, nlohmann::json& entry);
    // Adding a contributor again changes nothing.
    static void addContributor(Contributor contributor);

    // The whole state; `flags` is the game's own flags object.
    static nlohmann::json capture(Engine& engine, const nlohmann::json& flags);
    // One object's entry.
    static nlohmann::json object(const GameObject& object);
    // Writes the state to a file; false when it cannot be written.
    static bool write(const nlohmann::json& state, const std::string& path);
};

} // namespace eng
