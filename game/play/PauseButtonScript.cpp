#include "game/play/PauseButtonScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/PauseMenu.hpp"

namespace game {

void PauseButtonScript::describe(eng::TypeBuilder<PauseButtonScript>& t) {
    t.operation("clickedPause", &PauseButtonScript::clickedPause);
}

void PauseButtonScript::Start() {
    pauseMenuUi = eng::SceneManager::activeScene().findWithTagIncludingInactive("PauseMenu");
    if (pauseMenuUi) pauseMenuScript = pauseMenuUi->getComponent<PauseMenu>();
}

void PauseButtonScript::clickedPause() {
    if (!pauseMenuScript) return;
    if (LevelState::current().gameIsPaused) {
        pauseMenuScript->Resume();
        return;
    }
    // A finished level cannot be paused; the menu stays closed too.
    if (LevelState::current().gameIsOver) return;
    pauseMenuUi->setActive(true);
    pauseMenuScript->Pause();
}

} // namespace game
