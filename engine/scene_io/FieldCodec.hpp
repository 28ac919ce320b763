#pragma once
#include "engine/core/AssetLocator.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene_io/AssetName.hpp"
#include "engine/scene_io/EventBinding.hpp"
#include "engine/scene_io/LoadContext.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

using json = nlohmann::json;

// How a designer field of type V is read from a scene file and written to the dump.
// Reading records a problem in the context instead of throwing, so every problem is found.
template <class V>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void read(bool& v, const json& j, LoadContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else ctx.error("true or false", j);
    }
    static json write(const bool& v) { return v; }
};

template <>
struct FieldCodec<int> {
    static void read(int& v, const json& j, LoadContext& ctx) {
        if (j.is_number_integer()) v = j.get<int>();
        else ctx.error("a whole number", j);
    }
    static json write(const int& v) { return v; }
};

template <>
struct FieldCodec<float> {
    static void read(float& v, const json& j, LoadContext& ctx) {
        if (j.is_number()) v = j.get<float>();
        else ctx.error("a number", j);
    }
    static json write(const float& v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static void read(std::string& v, const json& j, LoadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else ctx.error("a text", j);
    }
    static json write(const std::string& v) { return v; }
};

// Numbers from an array of 2 to `most` entries; missing trailing entries keep their value.
bool readNumbers(float* out, int least, int most, const json& j, LoadContext& ctx, const char* expected);

template <>
struct FieldCodec<Vec2> {
    static void read(Vec2& v, const json& j, LoadContext& ctx) { readNumbers(&v.x, 2, 2, j, ctx, "[x, y]"); }
    static json write(const Vec2& v) { return json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static void read(Vec3& v, const json& j, LoadContext& ctx) { readNumbers(&v.x, 2, 3, j, ctx, "[x, y] or [x, y, z]"); }
    static json write(const Vec3& v) { return json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
    // [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
    static void read(Color& v, const json& j, LoadContext& ctx);
    static json write(const Color& v);
};

template <AssetKind K>
struct FieldCodec<AssetName<K>> {
    static void read(AssetName<K>& v, const json& j, LoadContext& ctx) {
        if (j.is_null()) {
            v.name.clear();
        } else if (!j.is_string()) {
            ctx.error(std::string("the name of a ") + AssetLocator::kindName(K), j);
        } else {
            v.name = j.get<std::string>();
            if (!v.name.empty() && ctx.assets() && !ctx.assets()->exists(K, v.name))
                ctx.error(std::string("the name of an existing ") + AssetLocator::kindName(K) + ", got \"" + v.name +
                          "\", which is missing");
        }
    }
    static json write(const AssetName<K>& v) { return v.name.empty() ? json(nullptr) : json(v.name); }
};

// Object references are paths from the scene root, resolved when the whole scene exists.
template <>
struct FieldCodec<Handle<GameObject>> {
    static void read(Handle<GameObject>& v, const json& j, LoadContext& ctx);
    static json write(const Handle<GameObject>& v);
};

// A component reference is the path of the object that carries it.
template <class T>
struct FieldCodec<Handle<T>> {
    static void read(Handle<T>& v, const json& j, LoadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_string()) return ctx.error("the path of an object", j);
        ctx.defer([&v, path = j.get<std::string>()](LoadContext& c) {
            GameObject* o = c.resolve(path);
            if (!o) return c.error("the path of an object in this scene, got \"" + path + "\", which is not there");
            T* t = o->getComponent<T>();
            if (!t) return c.error("an object with the right component, got \"" + path + "\", which has none");
            v = t;
        });
    }
    static json write(const Handle<T>& v) { return v ? json(v->gameObject().path()) : json(nullptr); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void read(std::vector<V>& v, const json& j, LoadContext& ctx) {
        if (!j.is_array()) return ctx.error("a list", j);
        v.clear();
        v.reserve(j.size()); // elements must not move: references resolve into them later
        for (size_t i = 0; i < j.size(); ++i) {
            PathStep step(ctx, "[" + std::to_string(i) + "]");
            v.emplace_back();
            FieldCodec<V>::read(v.back(), j[i], ctx);
        }
    }
    static json write(const std::vector<V>& v) {
        json out = json::array();
        for (const V& e : v) out.push_back(FieldCodec<V>::write(e));
        return out;
    }
};

// The one value a binding or an animation event passes: a bool, a number or a text.
template <>
struct FieldCodec<Argument> {
    static void read(Argument& a, const json& j, LoadContext& ctx);
};

template <>
struct FieldCodec<EventBinding> {
    // [{"target": "Canvas", "call": "GameMaster.Restart", "arg": 1}, ...]
    static void read(EventBinding& v, const json& j, LoadContext& ctx);
    static json write(const EventBinding& v);
};

} // namespace eng
