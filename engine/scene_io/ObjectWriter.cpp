/*
 * Builds JSON from a live object depth first: the object form nests the component form, which
 * extends the plain reflected fields, and children go through the same object form again. Field
 * values and the transform are all converted by writeValue, so references come out as paths or
 * null.
 */
#include "engine/scene_io/ObjectWriter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/scene_io/ValueCodec.hpp"
#include "engine/reflect/TypeInfo.hpp"

namespace eng {

nlohmann::json ObjectWriter::fields(const Component& component) {
    // Starting from an object makes a component without type info or fields give {} instead of
    // null.
    json out = json::object();
    if (const TypeInfo* info = component.typeInfo())
        for (const FieldInfo& f : info->fields()) out[f.name] = writeValue(*f.type, f.address(const_cast<Component*>(&component)));
    return out;
}

nlohmann::json ObjectWriter::write(const Component& component) {
    json out = fields(component);
    // Set after the fields, so these two keys win over a reflected field of the same name.
    out["type"] = component.typeName();
    out["enabled"] = component.enabled();
    return out;
}

nlohmann::json ObjectWriter::write(const GameObject& object) {
    const Transform& t = object.transform();
    json out{{"name", object.name()},
             {"tag", object.tag()},
             {"active", object.activeSelf()},
             {"position", writeValue(t.localPosition())},
             {"rotation", writeValue(t.localEulerAngles())},
             {"scale", writeValue(t.localScale())}};
    if (object.hideFlags()) out["hideFlags"] = object.hideFlags();
    json components = json::array();
    for (const Component* c : object.components())
        if (c->typeInfo()) components.push_back(write(*c));
    out["components"] = components;
    json children = json::array();
    for (const GameObject* child : object.children()) children.push_back(write(*child));
    out["children"] = children;
    return out;
}

} // namespace eng
