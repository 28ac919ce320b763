#include "game/replay/ShowMeOffer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/Data.hpp"
#include "game/replay/ReplayLine.hpp"
#include "game/replay/ReplaySession.hpp"

namespace game {

void ShowMeOffer::describe(eng::TypeBuilder<ShowMeOffer>& t) {
    t.field("button", &ShowMeOffer::button)
        .field("levelIndex", &ShowMeOffer::levelIndex)
        .field("hasLine", &ShowMeOffer::hasLine)
        .operation("showMe", &ShowMeOffer::showMe);
}

void ShowMeOffer::Awake() {
    const eng::Scene& scene = eng::SceneManager::activeScene();
    levelIndex = scene.buildIndex();
    hasLine = ReplayLine::storedFor(scene.name()).has_value();
    if (button) button->setActive(false);
}

// The loss is counted as the level ends, while the panel opens.
void ShowMeOffer::Update() {
    if (button) button->setActive(hasLine && Data::getLossesInARow(levelIndex) >= kLossesBeforeOffer);
}

void ShowMeOffer::showMe() {
    if (hasLine) ReplaySession::showMe();
}

} // namespace game
