#pragma once
#include "engine/core/Vec3.hpp"

#include <string>

namespace eng {
class GameObject;
}

namespace game {

// Where an object stands, in the units it moves in: an interface element by its pivot on
// the screen, measured in its canvas' reference pixels from the bottom-left corner (the
// same on every screen size); anything else by its world position.
class UiPlace {
public:
    static eng::Vec3 of(const eng::GameObject& object);
    static void put(eng::GameObject& object, eng::Vec3 place);
    // Creates a prefab at a place, on top of everything on the canvas that `near` is on
    // (at the scene root when `near` is not an interface element); nullptr when it fails.
    static eng::GameObject* spawnOver(const eng::GameObject& near, const std::string& prefab, eng::Vec3 place);
};

} // namespace game
