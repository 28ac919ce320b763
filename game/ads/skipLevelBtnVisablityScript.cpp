/*
 * Applies one flag to two objects: the button container in Awake, if there is one, and the
 * component's own object in Start.
 */
#include "game/ads/skipLevelBtnVisablityScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void skipLevelBtnVisablityScript::describe(eng::TypeBuilder<skipLevelBtnVisablityScript>& t) {
    t.field("showSkipButton", &skipLevelBtnVisablityScript::showSkipButton)
        .field("buttonContainer", &skipLevelBtnVisablityScript::buttonContainer);
}

void skipLevelBtnVisablityScript::Awake() {
    if (buttonContainer) buttonContainer->setActive(showSkipButton);
}

void skipLevelBtnVisablityScript::Start() { gameObject().setActive(showSkipButton); }

} // namespace game
