#include "game/play/GameWinPanelScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/ads/RestartPacing.hpp"
#include "game/level/Data.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

void GameWinPanelScript::describe(eng::TypeBuilder<GameWinPanelScript>& t) {
    t.field("starsNeededArray", &GameWinPanelScript::starsNeededArray)
        .operation("nextLevel", &GameWinPanelScript::nextLevel)
        .operation("tryAgain", &GameWinPanelScript::tryAgain);
}

void GameWinPanelScript::Awake() {
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    TransinalAds = eng::SceneManager::find("TransitionAd");
}

bool GameWinPanelScript::isNextSceenUnLocked() const {
    const int total = Data::allStarsCount();
    const int b = eng::SceneManager::activeScene().buildIndex();
    eng::Log::write("LEVEL INDEX" + std::to_string(b));
    // The last level of pages 1, 2 and 3 leads onto the next page, which has a star gate.
    const std::pair<int, size_t> gates[] = {{16, 2}, {31, 3}, {46, 4}};
    // Only these three page ends are gated. With the default thresholds, build index 16 looks up
    // starsNeededArray[2], so 29 stars fail and 30 pass. A list too short to hold the page keeps
    // it locked.
    for (auto [lastOfPage, page] : gates)
        if (b == lastOfPage) return page < starsNeededArray.size() && total >= starsNeededArray[page];
    return true;
}

void GameWinPanelScript::nextLevel() {
    if (!gm) return;
    if (isNextSceenUnLocked()) gm->closeLevelComplete();
    else gm->GoToLevelSelectionScene();
}

void GameWinPanelScript::tryAgain() {
    RestartPacing::run(RestartPacing::Threshold::AtLeastFive, TransinalAds.get());
    if (gm) gm->Restart();
}

} // namespace game
