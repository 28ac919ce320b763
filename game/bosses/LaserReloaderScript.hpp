#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Collider2D;
} // namespace eng

namespace game {

class LaserCannonScript;

// A laser cannon's loader: a goo dragged in is used up and fires the cannon. Against targets,
// with no boss to beat, the player's last goo fed in leaves nothing to save: the level is lost.
class LaserReloaderScript : public eng::Component {
public:
    eng::Handle<LaserCannonScript> cannonScript;

    static void describe(eng::TypeBuilder<LaserReloaderScript>& t);

    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    // Whether any goo the player can drag is left besides `fed`.
    static bool othersLeft(const eng::GameObject& fed);
};

} // namespace game
