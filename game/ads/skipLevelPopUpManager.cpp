#include "game/ads/skipLevelPopUpManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/Data.hpp"

namespace game {
namespace {
void show(const eng::Handle<eng::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void skipLevelPopUpManager::describe(eng::TypeBuilder<skipLevelPopUpManager>& t) {
    t.field("levelsPanel", &skipLevelPopUpManager::levelsPanel)
        .field("popUpPanel", &skipLevelPopUpManager::popUpPanel)
        .field("swipeHint", &skipLevelPopUpManager::swipeHint)
        .field("isPopUpActive", &skipLevelPopUpManager::isPopUpActive);
}

// Decided before anything on the map starts, so the hidden levels do not start early.
void skipLevelPopUpManager::Awake() {
    const bool skipped = Data::getIsNewLevelSkiped() == 1;
    showLevels(!skipped);
    isPopUpActive = skipped;
}

void skipLevelPopUpManager::Update() {
    if (!isPopUpActive || !(touchBegan() || eng::Input::getMouseButtonDown(0))) return;
    Data::setIsNewLevelSkiped(0);
    // isPopUpActive stays true after the first press, so the panel's own state is what keeps later
    // presses from switching the panels again.
    if (popUpPanel && popUpPanel->activeSelf()) showLevels(true);
}

void skipLevelPopUpManager::showLevels(bool shown) {
    show(levelsPanel, shown);
    show(swipeHint, shown);
    show(popUpPanel, !shown);
}

bool skipLevelPopUpManager::touchBegan() {
    // The count is tested first, so getTouch(0) is read only when a touch exists. Touches count
    // only at normal time scale; the mouse press in Update has no such condition.
    return eng::Input::touchCount() >= 1 && eng::Time::timeScale() == 1.f &&
           eng::Input::getTouch(0).phase == eng::TouchPhase::Began;
}

} // namespace game
