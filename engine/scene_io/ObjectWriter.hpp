#pragma once
#include <nlohmann/json_fwd.hpp>

namespace eng {

class GameObject;
class Component;

// Writes live objects back in the scene-file form (name, tag, active flag, transform,
// components with their current field values, children): used to copy live objects.
class ObjectWriter {
public:
    static nlohmann::json write(const GameObject& object);
    // A component as {"type": name, "enabled": ..., field: value, ...}.
    static nlohmann::json write(const Component& component);
    // The reflected fields alone.
    static nlohmann::json fields(const Component& component);
};

} // namespace eng
