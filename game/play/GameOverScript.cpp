#include "game/play/GameOverScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/ads/RestartPacing.hpp"
#include "game/ads/SkipLevelAdScript.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

void GameOverScript::describe(eng::TypeBuilder<GameOverScript>& t) {
    t.operation("tryAgain", &GameOverScript::tryAgain)
        .operation("toLevelSelection", &GameOverScript::toLevelSelection)
        .operation("mainMenu", &GameOverScript::mainMenu)
        .operation("clickedSkipLevel", &GameOverScript::clickedSkipLevel);
}

void GameOverScript::Awake() {
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    if (eng::GameObject* ad = eng::SceneManager::findWithTag("RewardedAd"))
        skipLevelAdScript = ad->getComponent<SkipLevelAdScript>();
    TransinalAds = eng::SceneManager::find("TransitionAd");
}

void GameOverScript::tryAgain() {
    // Runs before Restart, which starts the routine that leaves this scene.
    RestartPacing::run(RestartPacing::Threshold::MoreThanStored, TransinalAds.get());
    if (gm) gm->Restart();
}

void GameOverScript::toLevelSelection() {
    if (gm) gm->GoToLevelSelectionScene();
}

void GameOverScript::mainMenu() {
    if (gm) gm->GoToMainMenu();
}

void GameOverScript::clickedSkipLevel() {
    // The click counts as a skip whatever comes of the advertisement. Storing the level as
    // finished is left to GameMaster::skipLevel, which is not called here.
    if (skipLevelAdScript) skipLevelAdScript->UserChoseToWatchAd();
    if (gm) gm->clickedSkipLevelBtn();
}

} // namespace game
