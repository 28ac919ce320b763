#include "game/replay/WatchYourBest.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/Data.hpp"
#include "game/replay/ReplaySession.hpp"
#include "game/replay/RunRecorder.hpp"

namespace game {

void WatchYourBest::describe(eng::TypeBuilder<WatchYourBest>& t) {
    t.field("button", &WatchYourBest::button)
        .field("levelIndex", &WatchYourBest::levelIndex)
        .field("hasBest", &WatchYourBest::hasBest)
        .operation("watchYourBest", &WatchYourBest::watchYourBest);
}

void WatchYourBest::Awake() {
    levelIndex = eng::SceneManager::activeScene().buildIndex();
    if (button) button->setActive(false);
}

// The best line is kept as the level is won, while the panel opens.
void WatchYourBest::Update() {
    if (hasBest) return;
    hasBest = !Data::getBestLine(levelIndex).empty();
    if (button) button->setActive(hasBest);
}

void WatchYourBest::watchYourBest() {
    if (auto best = RunRecorder::bestLine(levelIndex)) ReplaySession::play(*best, ReplaySource::Own);
}

} // namespace game
