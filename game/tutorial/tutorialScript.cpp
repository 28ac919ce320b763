#include "game/tutorial/tutorialScript.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void tutorialScript::describe(eng::TypeBuilder<tutorialScript>& t) { describePopUp(t); }

void tutorialScript::Start() {
    pauseBtn = eng::SceneManager::activeScene().findWithTagIncludingInactive("PauseButton");
    holdLevel();
}

} // namespace game
