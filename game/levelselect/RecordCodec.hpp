#pragma once
#include "engine/scene_io/FieldCodec.hpp"

#include <set>
#include <string>
#include <type_traits>

namespace game {

// Reads and writes a plain record of designer values as a JSON object, one key per
// member. The record lists its members once:
//   template <class Self, class Visit> static void eachField(Self& self, Visit&& visit) {
//       visit("LevelIndex", self.LevelIndex);
//   }
// Missing keys keep the member's default; an unknown key is a load problem.
template <class R>
struct RecordCodec {
    static void read(R& record, const eng::json& j, eng::LoadContext& ctx) {
        if (!j.is_object()) return ctx.error("an object of fields", j);
        std::set<std::string> known;
        R::eachField(record, [&](const char* name, auto& member) {
            known.insert(name);
            if (!j.contains(name)) return;
            eng::PathStep step(ctx, name);
            eng::FieldCodec<std::decay_t<decltype(member)>>::read(member, j[name], ctx);
        });
        for (const auto& item : j.items()) {
            if (known.count(item.key())) continue;
            eng::PathStep step(ctx, item.key());
            ctx.error(std::string("a field of ") + R::kTypeName + ", got \"" + item.key() + "\"");
        }
    }

    static eng::json write(const R& record) {
        eng::json out = eng::json::object();
        R::eachField(record, [&](const char* name, const auto& member) {
            out[name] = eng::FieldCodec<std::decay_t<decltype(member)>>::write(member);
        });
        return out;
    }
};

} // namespace game
