#include "game/controls/ReloaderScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "game/controls/CannonMovment.hpp"

namespace game {

void ReloaderScript::describe(eng::TypeBuilder<ReloaderScript>& t) {
    t.field("Cannon", &ReloaderScript::Cannon).field("fillImage", &ReloaderScript::fillImage).field("firePower", &ReloaderScript::firePower);
}

void ReloaderScript::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& ammunition = other.gameObject();
    if (!ammunition.compareTag("Projectile")) return;
    // With the default 500, a half-full meter shoots with 250. Without a cannon or an image there
    // is no shot, yet the ammunition is still used up.
    if (Cannon && fillImage) Cannon->Shoot(firePower * fillImage->fillAmount);
    eng::SceneManager::destroy(&ammunition);
}

} // namespace game
