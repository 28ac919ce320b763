/*
 * Converts colours, object references, call arguments and event bindings between JSON and their
 * fields, recording problems in the load context. Plain values are stored at once, while
 * references are checked for form and leave a deferred step that looks the object up later. Such a
 * step holds a C++ reference to its destination, so the field must stay at its address until the
 * context has run its deferred steps.
 */
#include "engine/scene_io/FieldCodec.hpp"

#include "engine/scene_io/ComponentRegistry.hpp"

#include <cstdio>

namespace eng {

// `out` needs room for `most` floats. The size and every entry are checked before the first write,
// so a bad array leaves `out` untouched. Reading [1, 2] with limits 2 and 3 over {5, 6, 7} gives
// {1, 2, 7}.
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
    }
    for (size_t i = 0; i < j.size(); ++i) out[i] = j[i].get<float>();
    return true;
}

void FieldCodec<Color>::read(Color& v, const json& j, LoadContext& ctx) {
    const char* expected = "a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"";
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // Seven characters are '#' and three hex pairs; nine add an alpha pair at offset 7.
        // "#ff8000" gives 255, 128, 0 and keeps the alpha of 255 set above.
        bool ok = s.size() == 7 || s.size() == 9;
        ok = ok && s[0] == '#';
        ok = ok && std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3;
        if (ok && s.size() == 9) ok = std::sscanf(s.c_str() + 7, "%2x", &a) == 1;
        if (!ok) return ctx.error(expected, j);
        v = Color::rgb255(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), static_cast<int>(a));
        return;
    }
    // Alpha starts at 1 instead of v.a, so a three-entry colour becomes opaque whatever the field
    // held before.
    float c[4] = {v.r, v.g, v.b, 1.f};
    if (readNumbers(c, 3, 4, j, ctx, expected)) v = {c[0], c[1], c[2], c[3]};
}

json FieldCodec<Color>::write(const Color& v) { return json::array({v.r, v.g, v.b, v.a}); }

void FieldCodec<Handle<GameObject>>::read(Handle<GameObject>& v, const json& j, LoadContext& ctx) {
    // Null does not clear the handle; it keeps what it held.
    if (j.is_null()) return;
    if (!j.is_string()) return ctx.error("the path of an object", j);
    // The path is copied into the step, so the step does not depend on the JSON document still
    // existing; only `v` is held by reference.
    ctx.defer([&v, path = j.get<std::string>()](LoadContext& c) {
        GameObject* o = c.resolve(path);
        if (!o) return c.error("the path of an object in this scene, got \"" + path + "\", which is not there");
        v = o;
    });
}

json FieldCodec<Handle<GameObject>>::write(const Handle<GameObject>& v) {
    return v ? json(v->path()) : json(nullptr);
}

// Integers are tested before numbers in general, because an integer passes both tests. After the
// reset, a value of an unsupported type leaves the kind at None.
void FieldCodec<Argument>::read(Argument& a, const json& j, LoadContext& ctx) {
    a = Argument{};
    if (j.is_boolean()) {
        a.kind = Argument::Kind::Bool;
        a.boolValue = j.get<bool>();
    } else if (j.is_number_integer()) {
        a.kind = Argument::Kind::Int;
        a.intValue = j.get<int>();
        // The float copy lets readOneBinding turn an Int argument into a Float by changing only
        // its kind: "arg": 3 for a float operation ends with floatValue 3.
        a.floatValue = static_cast<float>(a.intValue);
    } else if (j.is_number()) {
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

// An int argument may feed a float operation; every other pairing must match exactly.
bool fits(Argument::Kind given, Argument::Kind wanted) {
    // None fits everything, so a binding may leave out the argument even when its operation takes
    // one.
    return given == wanted || given == Argument::Kind::None || (given == Argument::Kind::Int && wanted == Argument::Kind::Float);
}

void readOneBinding(Binding& b, const json& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("call") || !j["call"].is_string())
        return ctx.error("a binding {\"target\": path, \"call\": \"Component.operation\"}", j);
    std::string call = j["call"].get<std::string>();
    // Splits at the first dot: "GameMaster.Restart" gives "GameMaster" and "Restart", and any
    // further dot stays in the operation name.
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
        FieldCodec<Argument>::read(b.argument, j["arg"], ctx);
        if (b.argument.kind == Argument::Kind::Int && op->argument == Argument::Kind::Float)
            b.argument.kind = Argument::Kind::Float;
    }
    if (!fits(b.argument.kind, op->argument) && op->argument != Argument::Kind::None)
        return ctx.error(call + " to take " + Argument::kindName(b.argument.kind) + ", but it takes " +
                         Argument::kindName(op->argument));
    if (j.contains("target") && !j["target"].is_string()) return ctx.error("the path of an object", j["target"]);
    b.targetPath = j.value("target", "");
    // Captured now, because the context's current object will have changed by the time the step
    // runs.
    GameObject* self = ctx.currentObject();
    ctx.defer([&b, self](LoadContext& c) {
        GameObject* o = b.targetPath.empty() ? self : c.resolve(b.targetPath);
        if (!o) return c.error("a binding target in this scene, got \"" + b.targetPath + "\", which is not there");
        bool has = false;
        // The registry check above proves only that the component type exists; this one proves
        // that the target object carries it.
        for (Component* comp : o->components()) has = has || comp->typeName() == b.component;
        if (!has) return c.error("a " + b.component + " on \"" + o->path() + "\" for " + b.component + "." + b.operation);
        b.target = o;
    });
}
} // namespace

void FieldCodec<EventBinding>::read(EventBinding& v, const json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.error("a list of bindings", j);
    // The new list replaces the old one as a whole, so bindings are not merged by position.
    v.bindings.clear();
    v.bindings.reserve(j.size()); // deferred steps keep references into the list
    for (size_t i = 0; i < j.size(); ++i) {
        PathStep step(ctx, "[" + std::to_string(i) + "]");
        v.bindings.emplace_back();
        readOneBinding(v.bindings.back(), j[i], ctx);
    }
}

json FieldCodec<EventBinding>::write(const EventBinding& v) {
    json out = json::array();
    for (const Binding& b : v.bindings) {
        json one{{"call", b.component + "." + b.operation}};
        if (b.target) one["target"] = b.target->path();
        out.push_back(one);
    }
    return out;
}

} // namespace eng
