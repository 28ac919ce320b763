/*
 * Reports a trigger entry to the tutorial manager by setting a flag, which later entries simply
 * set again.
 */
#include "game/tutorial/markerScript.hpp"

#include "engine/reflect/TypeBuilder.hpp"
#include "game/tutorial/TutorialManagerScript.hpp"

namespace game {

void markerScript::describe(eng::TypeBuilder<markerScript>& t) { t.field("manager", &markerScript::manager); }

void markerScript::OnTriggerEnter2D(eng::Collider2D&) {
    if (manager) manager->finishedPopup3 = true;
}

} // namespace game
