#pragma once
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace game {

// One challenge as the achievement window shows it: a snapshot of the catalogue entry and
// of its stored status and progress figure, taken when the record is built. In a scene
// file and the state dump:
// {"id": 5, "description": "...", "stars": 5, "status": 1, "progression": 1}.
struct Achivment {
    static constexpr const char* kTypeName = "Achivment";

    int id = 0;
    std::string description;
    int stars = 0;
    int status = 0; // 0 open, 1 achieved and not yet collected, 2 collected
    int progression = 0;

    bool operator==(const Achivment&) const = default;

    static void describe(eng::TypeBuilder<Achivment>& t);
};

} // namespace game
