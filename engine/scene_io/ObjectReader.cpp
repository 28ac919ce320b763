#include "engine/scene_io/ObjectReader.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/scene_io/ValueCodec.hpp"
#include "engine/scene_io/PrefabLibrary.hpp"

#include <algorithm>
#include <set>

namespace eng {
namespace {
// A new object key must be added here as well as read below, or it is reported as unknown.
const std::set<std::string> kObjectKeys = {"name",     "tag",   "active",     "hideFlags", "position", "rotation",
                                           "scale",    "layer", "components", "children",  "prefab",   "set"};
constexpr int kMaxPrefabDepth = 16;

std::string listOf(const std::set<std::string>& keys) {
    std::string out;
    for (const auto& k : keys) out += (out.empty() ? "" : ", ") + k;
    return out;
}
} // namespace

// Counts `parent` itself: 0 for a root object, 1 for a child of a root.
int ObjectReader::depthUnder(const GameObject* parent) {
    int depth = 0;
    for (const GameObject* o = parent; o; o = o->parent()) ++depth;
    return depth;
}

// Every object costs one from the load's budget; a hierarchy deeper than kMaxObjectDepth or
// a load past kMaxObjects is refused, so that no file can exhaust the stack or the memory.
bool ObjectReader::withinLimits(GameObject* parent, LoadContext& ctx) {
    // Depth is measured in the scene tree, so a prefab's objects count from the place where the
    // instance sits.
    if (depthUnder(parent) >= kMaxObjectDepth) {
        ctx.error("objects nested too deeply (more than " + std::to_string(kMaxObjectDepth) + " levels)");
        return false;
    }
    if (made_ >= kMaxObjects) {
        // The flag keeps this to one message, since every further object would fail in the same
        // way.
        if (!overBudget_) ctx.error("more than " + std::to_string(kMaxObjects) + " objects in one load");
        overBudget_ = true;
        return false;
    }
    ++made_;
    return true;
}

// Returns null when no object was made. A non-null result can still have recorded errors, and the
// object stays in the scene, so callers must judge success by the context.
GameObject* ObjectReader::read(const json& j, GameObject* parent, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.error("an object {\"name\": ..., \"components\": [...]}", j);
        return nullptr;
    }
    // An entry with "prefab" passes here itself and again for the template's root, so an instance
    // of a template with one plain child takes three from the budget.
    if (!withinLimits(parent, ctx)) return nullptr;
    // An unknown key is reported, but the rest of the object is still read.
    for (const auto& [key, value] : j.items())
        if (!kObjectKeys.count(key)) {
            PathStep step(ctx, key);
            ctx.error("one of the object keys (" + listOf(kObjectKeys) + ")");
        }

    GameObject* o = nullptr;
    if (j.contains("prefab")) {
        PathStep step(ctx, "prefab");
        if (!j["prefab"].is_string()) {
            ctx.error("the name of a prefab", j["prefab"]);
            return nullptr;
        }
        o = readPrefab(j["prefab"].get<std::string>(), parent, ctx);
        if (!o) return nullptr;
    } else {
        auto made = std::make_unique<GameObject>(scene_, "GameObject");
        o = parent ? &parent->adoptChild(std::move(made)) : &scene_.adoptRoot(std::move(made));
    }
    // These start from the object's current state, so on a prefab instance the keys that are
    // absent keep the template's values.
    readHeader(*o, j, ctx);
    readTransform(*o, j, ctx);
    // Runs before this entry's own components and children are added, so overrides reach only what
    // the object already has.
    if (j.contains("set")) readOverrides(*o, j["set"], ctx);
    if (j.contains("components")) {
        PathStep step(ctx, "components");
        readComponents(*o, j["components"], ctx);
    }
    if (j.contains("children")) {
        PathStep step(ctx, "children");
        readChildren(*o, j["children"], ctx);
    }
    return o;
}

// Expands a template under `parent` and finishes it completely, references included, before the
// outer entry changes anything on it.
GameObject* ObjectReader::readPrefab(const std::string& name, GameObject* parent, LoadContext& outer) {
    // A prefab inside itself is reported where it first comes back, before it multiplies.
    if (std::find(expanding_.begin(), expanding_.end(), name) != expanding_.end()) {
        std::string chain;
        // If A holds B and B holds A, the message shows "A > B > A".
        for (const std::string& p : expanding_) chain += p + " > ";
        outer.error("prefab \"" + name + "\" contains itself (" + chain + name + ")");
        return nullptr;
    }
    if (static_cast<int>(expanding_.size()) >= kMaxPrefabDepth) {
        outer.error("prefabs nested too deeply (more than " + std::to_string(kMaxPrefabDepth) + " levels)");
        return nullptr;
    }
    std::string problem;
    // The pointer is used while nested prefabs call get() again, so the library must keep earlier
    // documents in place.
    const json* doc = prefabs_.get(name, problem);
    if (!doc) {
        outer.error("an existing prefab: " + problem);
        return nullptr;
    }
    // A context of its own makes messages name the prefab's file and keeps the template's
    // references apart from those of the outer file.
    LoadContext inner(prefabs_.fileOf(name), &prefabs_.assets());
    // Holds only the prefabs now being expanded. The name is removed after the read, so two
    // siblings may use the same prefab.
    expanding_.push_back(name);
    GameObject* root = read(*doc, parent, inner);
    expanding_.pop_back();
    // A template's references are paths from its own root ("" is the root itself).
    inner.setResolver([root](const std::string& path) -> GameObject* {
        if (!root) return nullptr;
        return path.empty() || path == "." ? root : root->findChild(path);
    });
    // Must run before returning: the outer entry's overrides may clear lists whose elements these
    // steps refer to. It also has to precede addErrors, so that unresolved references are reported
    // too.
    inner.runDeferred();
    outer.addErrors(inner.errors());
    return root;
}

namespace {
// Reads an optional key into `value`, starting from what it holds; true when the key is there.
template <class V>
bool readKey(const json& j, const char* key, V& value, LoadContext& ctx) {
    if (!j.contains(key)) return false;
    PathStep step(ctx, key);
    readValue(value, j[key], ctx);
    return true;
}
} // namespace

void ObjectReader::readHeader(GameObject& o, const json& j, LoadContext& ctx) {
    // Each local starts with the object's present value, and a setter is called only when its key
    // is there.
    std::string name = o.name(), tag = o.tag();
    bool active = o.activeSelf();
    int flags = static_cast<int>(o.hideFlags());
    if (readKey(j, "name", name, ctx)) o.setName(name);
    if (readKey(j, "tag", tag, ctx)) o.setTag(tag);
    if (readKey(j, "active", active, ctx)) o.setActive(active);
    if (readKey(j, "hideFlags", flags, ctx)) o.setHideFlags(static_cast<unsigned>(flags));
}

// Where an object stands, how it turns and how it is sized stay within what the physics and
// the drawing can take: a level is a few dozen units across.
constexpr NumberRange kPositionRange{-10000.0, 10000.0};
constexpr NumberRange kRotationRange{-36000.0, 36000.0};
constexpr NumberRange kScaleRange{-1000.0, 1000.0};

void ObjectReader::readTransform(GameObject& o, const json& j, LoadContext& ctx) {
    for (const auto& [key, range] : {std::pair{"position", kPositionRange}, std::pair{"rotation", kRotationRange},
                                     std::pair{"scale", kScaleRange}}) {
        PathStep step(ctx, key);
        if (j.contains(key) && !withinRange(range, j[key], ctx)) return;
    }
    Transform& t = o.transform();
    Vec3 p = t.localPosition();
    if (readKey(j, "position", p, ctx)) t.setLocalPosition(p);
    if (j.contains("rotation")) {
        PathStep step(ctx, "rotation");
        Vec3 e = t.localEulerAngles();
        if (j["rotation"].is_number()) e.z = j["rotation"].get<float>(); // within its range
        else readValue(e, j["rotation"], ctx);
        t.setLocalEulerAngles(e);
    }
    if (j.contains("scale")) {
        PathStep step(ctx, "scale");
        Vec3 s = t.localScale();
        if (j["scale"].is_number()) {
            float k = j["scale"].get<float>(); // within its range
            s = {k, k, 1.f};
        } else {
            readValue(s, j["scale"], ctx);
        }
        t.setLocalScale(s);
    }
}

void ObjectReader::readComponents(GameObject& o, const json& list, LoadContext& ctx) {
    if (!list.is_array()) return ctx.error("a list of components", list);
    if (o.components().size() + list.size() > kMaxComponents)
        return ctx.error("at most " + std::to_string(kMaxComponents) + " components on one object, got " +
                         std::to_string(o.components().size() + list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        PathStep step(ctx, "[" + std::to_string(i) + "]");
        const json& entry = list[i];
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            ctx.error("a component {\"type\": name, ...}", entry);
            continue;
        }
        std::string type = entry["type"].get<std::string>();
        const TypeInfo* info = ComponentRegistry::global().find(type);
        if (!info) {
            PathStep typeStep(ctx, "type");
            ctx.error("a known component type, got \"" + type + "\"");
            continue;
        }
        Component& c = o.addComponent(info->create());
        readFields(c, entry, ctx, true);
    }
}

void ObjectReader::readFields(Component& c, const json& j, LoadContext& ctx, bool isNew) {
    if (!j.is_object()) return ctx.error("an object of fields", j);
    GameObject* saved = ctx.currentObject();
    ctx.setCurrentObject(&c.gameObject());
    for (const auto& [key, value] : j.items()) {
        if (isNew && key == "type") continue;
        PathStep step(ctx, key);
        if (key == "enabled") {
            bool enabled = c.enabled();
            readValue(enabled, value, ctx);
            c.setEnabled(enabled);
            continue;
        }
        const FieldInfo* field = c.typeInfo()->field(key);
        if (!field) {
            ctx.error("a field of " + c.typeName() + ", got \"" + key + "\"");
            continue;
        }
        if (field->range && !withinRange(*field->range, value, ctx)) continue;
        readValue(*field->type, field->address(&c), value, ctx);
    }
    ctx.setCurrentObject(saved);
}

void ObjectReader::readOverrides(GameObject& o, const json& set, LoadContext& ctx) {
    PathStep step(ctx, "set");
    if (!set.is_object()) return ctx.error("{\"Component\": {fields}} or {\"Child/Path:Component\": {fields}}", set);
    // Reading a component twice could clear a list while deferred steps from the first read still
    // refer to its elements.
    std::set<const Component*> overridden;
    for (const auto& [key, fields] : set.items()) {
        PathStep keyStep(ctx, key);
        // Splits at the last colon: "Panel/Title:Text" means Text on the child Panel/Title, and a
        // child's name may itself contain a colon. Without a colon the key is a component on `o`
        // itself.
        auto colon = key.rfind(':');
        std::string path = colon == std::string::npos ? "" : key.substr(0, colon);
        std::string type = colon == std::string::npos ? key : key.substr(colon + 1);
        GameObject* target = path.empty() ? &o : o.findChild(path);
        if (!target) {
            ctx.error("a child \"" + path + "\" of the prefab instance");
            continue;
        }
        Component* found = nullptr;
        // The first component of the type is taken; a second one of the same type on that object
        // cannot be addressed.
        for (Component* c : target->components())
            if (!found && c->typeName() == type) found = c;
        if (!found) {
            ctx.error("a " + type + " on \"" + target->name() + "\" to override");
            continue;
        }
        // Two keys naming one component ("Button" and ":Button") would read its fields twice.
        if (!overridden.insert(found).second) {
            ctx.error("one override per component; " + type + " on \"" + target->name() + "\" has one already");
            continue;
        }
        // Uses the outer file's context, so object paths in an override are resolved by that
        // file's resolver, not from the template's root.
        readFields(*found, fields, ctx, false);
    }
}

void ObjectReader::readChildren(GameObject& o, const json& list, LoadContext& ctx) {
    if (!list.is_array()) return ctx.error("a list of objects", list);
    for (size_t i = 0; i < list.size(); ++i) {
        PathStep step(ctx, "[" + std::to_string(i) + "]");
        // The result is not needed: a child that fails has recorded its error, and its siblings
        // are still read.
        read(list[i], &o, ctx);
    }
}

} // namespace eng
