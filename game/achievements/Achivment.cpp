#include "game/achievements/Achivment.hpp"

namespace eng {

void FieldCodec<game::Achivment>::read(game::Achivment& v, const json& j, LoadContext& ctx) {
    if (!j.is_object()) return ctx.error("a challenge record {\"id\", \"description\", \"stars\", \"status\", \"progression\"}", j);
    auto part = [&](const char* key, auto& member) {
        if (!j.contains(key)) return;
        PathStep step(ctx, key);
        FieldCodec<std::remove_reference_t<decltype(member)>>::read(member, j[key], ctx);
    };
    part("id", v.id);
    part("description", v.description);
    part("stars", v.stars);
    part("status", v.status);
    part("progression", v.progression);
}

json FieldCodec<game::Achivment>::write(const game::Achivment& v) {
    return {{"id", v.id}, {"description", v.description}, {"stars", v.stars}, {"status", v.status},
            {"progression", v.progression}};
}

} // namespace eng
