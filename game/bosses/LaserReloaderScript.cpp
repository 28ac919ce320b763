#include "game/bosses/LaserReloaderScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/bosses/GooContainer.hpp"
#include "game/bosses/LaserCannonScript.hpp"

namespace game {

void LaserReloaderScript::describe(eng::TypeBuilder<LaserReloaderScript>& t) {
    t.field("cannonScript", &LaserReloaderScript::cannonScript);
}

void LaserReloaderScript::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& goo = other.gameObject();
    if (!goo.compareTag("Bubbles")) return;
    if (cannonScript) cannonScript->activateLaser();
    GooContainer::remove(goo);
}

} // namespace game
