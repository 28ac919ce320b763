#pragma once

namespace eng {
class GameObject;
} // namespace eng

namespace game {

// Each goo of a level stands inside a container object; whatever uses a goo up removes
// the container with it.
class GooContainer {
public:
    // Removes the goo's container, or the goo alone when it was placed without one.
    static void remove(eng::GameObject& goo);
};

} // namespace game
