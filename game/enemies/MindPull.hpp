#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"

#include <vector>

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// How a mind-controlling enemy drags goo towards itself: each goo still in the level, other
// than the puller, steps twice towards the puller's x and y at its own depth.
class MindPull {
public:
    static void pull(const std::vector<eng::Handle<eng::GameObject>>& goos, const eng::GameObject& puller, float step);
    // Every object tagged "Bubbles" as it is now.
    static std::vector<eng::Handle<eng::GameObject>> collectGoos();
};

} // namespace game
