#pragma once
#include "engine/scene_io/FieldCodec.hpp"

#include <string>

namespace game {

// One challenge as the achievement window shows it: a snapshot of the catalogue entry and
// of its stored status and progress figure, taken when the record is built.
struct Achivment {
    int id = 0;
    std::string description;
    int stars = 0;
    int status = 0; // 0 open, 1 achieved and not yet collected, 2 collected
    int progression = 0;

    bool operator==(const Achivment&) const = default;
};

} // namespace game

namespace eng {

// A record in a scene file or the state dump:
// {"id": 5, "description": "...", "stars": 5, "status": 1, "progression": 1}.
template <>
struct FieldCodec<game::Achivment> {
    static void read(game::Achivment& v, const json& j, LoadContext& ctx);
    static json write(const game::Achivment& v);
};

} // namespace eng
