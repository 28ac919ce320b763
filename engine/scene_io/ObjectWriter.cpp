#include "engine/scene_io/ObjectWriter.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/scene_io/FieldCodec.hpp"
#include "engine/scene_io/TypeInfo.hpp"

namespace eng {

nlohmann::json ObjectWriter::fields(const Component& component) {
    json out = json::object();
    if (const TypeInfo* info = component.typeInfo())
        for (const FieldInfo& f : info->fields()) out[f.name] = f.write(component);
    return out;
}

nlohmann::json ObjectWriter::write(const Component& component) {
    json out = fields(component);
    out["type"] = component.typeName();
    out["enabled"] = component.enabled();
    return out;
}

nlohmann::json ObjectWriter::write(const GameObject& object) {
    const Transform& t = object.transform();
    json out{{"name", object.name()},
             {"tag", object.tag()},
             {"active", object.activeSelf()},
             {"position", FieldCodec<Vec3>::write(t.localPosition())},
             {"rotation", FieldCodec<Vec3>::write(t.localEulerAngles())},
             {"scale", FieldCodec<Vec3>::write(t.localScale())}};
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
