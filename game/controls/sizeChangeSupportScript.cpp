#include "game/controls/sizeChangeSupportScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/GooTouch.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

void sizeChangeSupportScript::describe(eng::TypeBuilder<sizeChangeSupportScript>& t) {
    t.field("deathEffect", &sizeChangeSupportScript::deathEffect)
        .field("popSrc", &sizeChangeSupportScript::popSrc)
        .field("failSrc", &sizeChangeSupportScript::failSrc);
}

void sizeChangeSupportScript::Start() {
    GooTouch::takeSounds(gameObject(), popSrc, failSrc, allSounds, pop, fail);
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
}

void sizeChangeSupportScript::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::Log::write("HIT HITHIT");
    // Contact with anything else ends here, after the log line.
    if (!GooTouch::isDeadly(other.gameObject())) return;
    GooTouch::die(died_, gameObject(), fail.get(), deathEffect.name, gm.get());
}

} // namespace game
