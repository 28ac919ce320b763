#include "engine/scene_io/ValueCodec.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

namespace eng {

namespace {
// A file's number as the float a field holds; a number beyond a float (3.5e38, 1e300) has
// no such value and is a load problem.
bool fitsFloat(const json& j) { return std::fabs(j.get<double>()) <= std::numeric_limits<float>::max(); }

std::string shownNumber(double n) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", n);
    return text;
}

void floatTooLarge(const json& j, LoadContext& ctx) {
    ctx.error("a number from " + shownNumber(-std::numeric_limits<float>::max()) + " to " +
                  shownNumber(std::numeric_limits<float>::max()),
              j);
}
} // namespace

bool withinRange(const NumberRange& range, const json& j, LoadContext& ctx) {
    if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) {
            PathStep step(ctx, "[" + std::to_string(i) + "]");
            if (!withinRange(range, j[i], ctx)) return false;
        }
        return true;
    }
    if (!j.is_number()) return true; // the value's own reader names what it should be
    const double n = j.get<double>();
    if (n >= range.least && n <= range.most) return true;
    ctx.error("a number from " + shownNumber(range.least) + " to " + shownNumber(range.most), j);
    return false;
}

bool readNumbers(float* out, int least, int most, const json& j, LoadContext& ctx, const char* expected) {
    if (!j.is_array() || static_cast<int>(j.size()) < least || static_cast<int>(j.size()) > most) {
        ctx.error(expected, j);
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.error(expected, j);
            return false;
        }
        if (!fitsFloat(j[i])) {
            PathStep step(ctx, "[" + std::to_string(i) + "]");
            floatTooLarge(j[i], ctx);
            return false;
        }
    }
    for (size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
    return true;
}

std::optional<long long> wholeNumber(const json& j, long long least, long long most) {
    if (!j.is_number_integer()) return std::nullopt;
    // Larger unsigned values would wrap in the signed conversion: 18446744073709551615 would turn
    // into -1 and could pass the range check below.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX))
        return std::nullopt;
    const auto n = j.get<long long>();
    if (n < least || n > most) return std::nullopt;
    return n;
}

void readArgument(Argument& a, const json& j, LoadContext& ctx) {
    a = Argument{};
    if (j.is_boolean()) {
        a.kind = Argument::Kind::Bool;
        a.boolValue = j.get<bool>();
    } else if (auto n = wholeNumber(j, INT_MIN, INT_MAX)) {
        a.kind = Argument::Kind::Int;
        a.intValue = static_cast<int>(*n);
        a.floatValue = static_cast<float>(a.intValue);
    } else if (j.is_number()) {
        if (!fitsFloat(j)) return floatTooLarge(j, ctx);
        a.kind = Argument::Kind::Float;
        a.floatValue = j.get<float>();
    } else if (j.is_string()) {
        a.kind = Argument::Kind::Text;
        a.textValue = j.get<std::string>();
    } else {
        ctx.error("a bool, a number or a text", j);
    }
}

namespace {

// An unchecked cast: the caller must already know from the type's kind that a V lives at this
// address.
template <class V>
V& as(void* value) {
    return *static_cast<V*>(value);
}
template <class V>
const V& as(const void* value) {
    return *static_cast<const V*>(value);
}

// [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
void readColor(Color& v, const json& j, LoadContext& ctx) {
    const char* expected = "a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"";
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Alpha starts opaque for the short form: "#ff8000" gives 255, 128, 0 and 255.
        unsigned r = 0, g = 0, b = 0, a = 255;
        bool ok = s.size() == 7 || s.size() == 9;
        ok = ok && s[0] == '#';
        ok = ok && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
        // The nine-character form has its alpha digits at positions 7 and 8.
        if (ok && s.size() == 9) ok = std::sscanf(s.c_str() + 7, "%2x", &a) == 1;
        if (!ok) return ctx.error(expected, j);
        v = Color::rgb255(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), static_cast<int>(a));
        return;
    }
    // Read into a copy so that a bad array leaves the colour unchanged; with three numbers alpha
    // becomes 1, not the old alpha.
    float c[4] = {v.r, v.g, v.b, 1.f};
    if (readNumbers(c, 3, 4, j, ctx, expected)) v = {c[0], c[1], c[2], c[3]};
}

void readAsset(const ValueType& type, std::string& name, const json& j, LoadContext& ctx) {
    if (j.is_null()) {
        name.clear();
    } else if (!j.is_string()) {
        ctx.error(std::string("the name of a ") + AssetLocator::kindName(type.asset), j);
    } else {
        name = j.get<std::string>();
        // An empty name means no asset and is not looked up; without a locator in the context the
        // existence check is skipped. The name is already stored when the check fails.
        if (!name.empty() && ctx.assets() && !ctx.assets()->exists(type.asset, name))
            ctx.error(std::string("the name of an existing ") + AssetLocator::kindName(type.asset) + ", got \"" + name +
                      "\", which is missing");
    }
}

void readObject(Handle<GameObject>& v, const json& j, LoadContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.error("the path of an object", j);
    // The path is copied because the JSON may be gone by the time this runs, but the handle is
    // held by reference and must still be at the same address.
    ctx.defer([&v, path = j.get<std::string>()](LoadContext& c) {
        GameObject* o = c.resolve(path);
        if (!o) return c.error("the path of an object in this scene, got \"" + path + "\", which is not there");
        v = o;
    });
}

void readComponentRef(const ValueType& type, void* handle, const json& j, LoadContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.error("the path of an object", j);
    // Holds the type by reference too, so the ValueType must live until the deferred steps have
    // run.
    ctx.defer([&type, handle, path = j.get<std::string>()](LoadContext& c) {
        GameObject* o = c.resolve(path);
        if (!o) return c.error("the path of an object in this scene, got \"" + path + "\", which is not there");
        // The path names an object, and the type then picks the component on it; an object without
        // a matching one is a problem of its own.
        Component* t = type.componentOn(*o);
        if (!t) return c.error("an object with the right component, got \"" + path + "\", which has none");
        type.setTarget(handle, t);
    });
}

// Replaces the old content instead of merging with it. Elements that hold references are
// remembered by address until the deferred steps run, so appending must not move the ones already
// read.
void readList(const ValueType& type, void* list, const json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.error("a list", j);
    type.reset(list, j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        PathStep step(ctx, "[" + std::to_string(i) + "]");
        // The slot is appended before its value is read, so a bad entry still takes its place and
        // later entries keep their index.
        readValue(*type.element, type.append(list), j[i], ctx);
    }
}

void readEnum(const ValueType& type, void* value, const json& j, LoadContext& ctx) {
    if (j.is_string()) {
        // The position in `names` is the index that is stored, and writeValue uses the same table
        // to go back, so both rely on its order.
        for (size_t i = 0; i < type.names.size(); ++i)
            if (j.get<std::string>() == type.names[i]) return type.setIndex(value, static_cast<int>(i));
    }
    std::string expected = "one of";
    for (const char* name : type.names) expected += std::string(" \"") + name + "\"";
    ctx.error(expected, j);
}

// Missing keys keep the member's default; an unknown key is a load problem.
void readRecord(const ValueType& type, void* record, const json& j, LoadContext& ctx) {
    if (!j.is_object()) return ctx.error("an object of fields", j);
    for (const FieldInfo& f : type.fields) {
        if (!j.contains(f.name)) continue;
        PathStep step(ctx, f.name);
        if (f.range && !withinRange(*f.range, j[f.name], ctx)) continue;
        readValue(*f.type, f.address(record), j[f.name], ctx);
    }
    std::string names;
    for (const FieldInfo& f : type.fields) names += (names.empty() ? "" : ", ") + f.name;
    for (const auto& item : j.items()) {
        bool known = false;
        for (const FieldInfo& f : type.fields) known = known || f.name == item.key();
        if (known) continue;
        PathStep step(ctx, item.key());
        ctx.error("expected a field of " + type.recordName + " (" + names + "), got \"" + item.key() + "\"");
    }
}

// An int argument may feed a float operation; every other pairing must match exactly.
bool fits(Argument::Kind given, Argument::Kind wanted) {
    // A missing argument fits every operation, which then receives the default values of Argument.
    return given == wanted || given == Argument::Kind::None || (given == Argument::Kind::Int && wanted == Argument::Kind::Float);
}

// Fills the entry readBinding has just added. Call and argument are checked here against the
// registry, as they need no live object; only the target waits. An early return leaves the entry
// in the list partly filled, with the problem recorded.
void readOneBinding(EventBinding& v, size_t index, const json& j, LoadContext& ctx) {
    Binding& b = v.bindings[index];
    if (!j.is_object() || !j.contains("call") || !j["call"].is_string())
        return ctx.error("a binding {\"target\": path, \"call\": \"Component.operation\"}", j);
    std::string call = j["call"].get<std::string>();
    // Splits at the first dot: "GameMaster.Restart" gives component "GameMaster" and operation
    // "Restart".
    auto dot = call.find('.');
    if (dot == std::string::npos) return ctx.error("\"Component.operation\"", j["call"]);
    b.component = call.substr(0, dot);
    b.operation = call.substr(dot + 1);
    const TypeInfo* type = ComponentRegistry::global().find(b.component);
    if (!type) return ctx.error("a known component in \"call\", got \"" + b.component + "\"");
    const OperationInfo* op = type->operation(b.operation);
    if (!op) return ctx.error("an operation of " + b.component + ", got \"" + b.operation + "\"");
    if (j.contains("arg")) {
        PathStep step(ctx, "arg");
        readArgument(b.argument, j["arg"], ctx);
        // floatValue already holds the number, so changing the kind is enough: 1 is passed on as
        // 1.0.
        if (b.argument.kind == Argument::Kind::Int && op->argument == Argument::Kind::Float)
            b.argument.kind = Argument::Kind::Float;
    }
    // An operation without a parameter accepts any argument and ignores it.
    if (!fits(b.argument.kind, op->argument) && op->argument != Argument::Kind::None)
        return ctx.error(call + " to take " + Argument::kindName(b.argument.kind) + ", but it takes " +
                         Argument::kindName(op->argument));
    if (j.contains("target") && !j["target"].is_string()) return ctx.error("the path of an object", j["target"]);
    b.targetPath = j.value("target", "");
    // Taken now, because the current object will be another one, or none, when the deferred step
    // runs.
    GameObject* self = ctx.currentObject();
    // The step finds its binding by index: the list may have grown since.
    ctx.defer([&v, index, self](LoadContext& c) {
        // Reading the list again clears it, so an earlier step may find fewer bindings than when
        // it was queued.
        if (index >= v.bindings.size()) return;
        Binding& bound = v.bindings[index];
        // Without a target path the binding points at the object that was being read.
        GameObject* o = bound.targetPath.empty() ? self : c.resolve(bound.targetPath);
        if (!o) return c.error("a binding target in this scene, got \"" + bound.targetPath + "\", which is not there");
        bool has = false;
        for (Component* comp : o->components()) has = has || comp->typeName() == bound.component;
        if (!has) return c.error("a " + bound.component + " on \"" + o->path() + "\" for " + bound.component + "." + bound.operation);
        bound.target = o;
    });
}

// [{"target": "Canvas", "call": "GameMaster.Restart", "arg": 1}, ...]
void readBinding(EventBinding& v, const json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.error("a list of bindings", j);
    // A new list replaces the old bindings, so a second read does not add to the first.
    v.bindings.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        PathStep step(ctx, "[" + std::to_string(i) + "]");
        v.bindings.emplace_back();
        readOneBinding(v, v.bindings.size() - 1, j[i], ctx);
    }
}

json writeBinding(const EventBinding& v) {
    json out = json::array();
    for (const Binding& b : v.bindings) {
        json one{{"call", b.component + "." + b.operation}};
        // Only a resolved target is written, as its current path, which may differ from the one in
        // the file.
        if (b.target) one["target"] = b.target->path();
        out.push_back(one);
    }
    return out;
}

} // namespace

void readValue(const ValueType& type, void* value, const json& j, LoadContext& ctx) {
    switch (type.kind) {
    case ValueKind::Bool:
        if (j.is_boolean()) as<bool>(value) = j.get<bool>();
        else ctx.error("true or false", j);
        return;
    case ValueKind::Int:
        if (auto n = wholeNumber(j, INT_MIN, INT_MAX)) as<int>(value) = static_cast<int>(*n);
        else ctx.error(j.is_number_integer() ? "a whole number from -2147483648 to 2147483647" : "a whole number", j);
        return;
    case ValueKind::Float:
        if (!j.is_number()) ctx.error("a number", j);
        else if (!fitsFloat(j)) floatTooLarge(j, ctx);
        else as<float>(value) = j.get<float>();
        return;
    case ValueKind::Text:
        if (j.is_string()) as<std::string>(value) = j.get<std::string>();
        else ctx.error("a text", j);
        return;
    case ValueKind::Vec2: readNumbers(&as<Vec2>(value).x, 2, 2, j, ctx, "[x, y]"); return;
    case ValueKind::Vec3: readNumbers(&as<Vec3>(value).x, 2, 3, j, ctx, "[x, y] or [x, y, z]"); return;
    case ValueKind::Color: readColor(as<Color>(value), j, ctx); return;
    case ValueKind::Asset: readAsset(type, *type.assetName(value), j, ctx); return;
    case ValueKind::Object: readObject(as<Handle<GameObject>>(value), j, ctx); return;
    case ValueKind::ComponentRef: readComponentRef(type, value, j, ctx); return;
    case ValueKind::List: readList(type, value, j, ctx); return;
    case ValueKind::Enum: readEnum(type, value, j, ctx); return;
    case ValueKind::Record: readRecord(type, value, j, ctx); return;
    case ValueKind::Binding: readBinding(as<EventBinding>(value), j, ctx); return;
    }
}

// The counterpart of readValue, with the same precondition on `value`. References become the
// current path of their target, or null when there is none.
json writeValue(const ValueType& type, const void* value) {
    switch (type.kind) {
    case ValueKind::Bool: return as<bool>(value);
    case ValueKind::Int: return as<int>(value);
    case ValueKind::Float: return as<float>(value);
    case ValueKind::Text: return as<std::string>(value);
    case ValueKind::Vec2: return json::array({as<Vec2>(value).x, as<Vec2>(value).y});
    case ValueKind::Vec3: return json::array({as<Vec3>(value).x, as<Vec3>(value).y, as<Vec3>(value).z});
    case ValueKind::Color: {
        const Color& c = as<Color>(value);
        return json::array({c.r, c.g, c.b, c.a});
    }
    case ValueKind::Asset: {
        const std::string& name = *type.assetName(const_cast<void*>(value));
        // Null stands for no asset, and readAsset turns it back into an empty name.
        return name.empty() ? json(nullptr) : json(name);
    }
    case ValueKind::Object: {
        const Handle<GameObject>& v = as<Handle<GameObject>>(value);
        return v ? json(v->path()) : json(nullptr);
    }
    case ValueKind::ComponentRef: {
        const Component* t = type.target(value);
        return t ? json(t->gameObject().path()) : json(nullptr);
    }
    case ValueKind::List: {
        json out = json::array();
        for (size_t i = 0; i < type.size(value); ++i) out.push_back(writeValue(*type.element, type.at(value, i)));
        return out;
    }
    // The index must lie within `names`; it is not checked.
    case ValueKind::Enum: return type.names[type.index(value)];
    case ValueKind::Record: {
        json out = json::object();
        for (const FieldInfo& f : type.fields) out[f.name] = writeValue(*f.type, f.address(const_cast<void*>(value)));
        return out;
    }
    case ValueKind::Binding: return writeBinding(as<EventBinding>(value));
    }
    return nullptr;
}

} // namespace eng
