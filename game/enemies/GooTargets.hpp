#pragma once
#include "engine/core/Handle.hpp"

#include <vector>

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// How enemy goo choose whom to go for: from a list taken once, a uniform draw among the
// entries still in the level. A target removed from the level is never drawn, and an
// empty list draws nothing, so the enemy waits instead of searching forever.
class GooTargets {
public:
    using List = std::vector<eng::Handle<eng::GameObject>>;

    // Every active goo piece (tag "Bubbles") of the level, as it stands now.
    static List allGoo();
    // A uniform draw among the listed objects that still exist, `except` left out;
    // nullptr when none is left.
    static eng::GameObject* pick(const List& list, const eng::GameObject* except = nullptr);
};

} // namespace game
