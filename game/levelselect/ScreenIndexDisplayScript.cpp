#include "game/levelselect/ScreenIndexDisplayScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/levelselect/screenIndexScript.hpp"

#include <string>

namespace game {

void ScreenIndexDisplayScript::describe(eng::TypeBuilder<ScreenIndexDisplayScript>& t) {
    t.field("displays", &ScreenIndexDisplayScript::displays)
        .field("indexPositions", &ScreenIndexDisplayScript::indexPositions)
        .operation("setCurrentScreen", &ScreenIndexDisplayScript::setCurrentScreen);
}

void ScreenIndexDisplayScript::Start() {
    displays.clear();
    for (screenIndexScript* d : gameObject().getComponentsInChildren<screenIndexScript>(true)) displays.emplace_back(d);
    indexPositions.clear();
    for (eng::RectTransform* r : gameObject().getComponentsInChildren<eng::RectTransform>(true))
        indexPositions.emplace_back(r);
    layOut();
}

// The first indicator stays where the scene put it; the others follow it to the right.
void ScreenIndexDisplayScript::layOut() {
    // Entry 0 is the row's own box, so the first indicator is entry 1 and a row without one is
    // left alone.
    if (indexPositions.size() < 2 || !indexPositions[1]) return;
    const eng::Vec2 first = indexPositions[1]->anchoredPosition();
    for (size_t k = 2; k < indexPositions.size(); ++k)
        if (indexPositions[k])
            indexPositions[k]->setAnchoredPosition({first.x + kSpacing * static_cast<float>(k - 1), first.y});
}

void ScreenIndexDisplayScript::setCurrentScreen(int screenNumber) {
    eng::Log::write("PAGE " + std::to_string(screenNumber));
    // Page 1 lights entry 0. A number with no matching entry turns all the indicators off.
    for (size_t i = 0; i < displays.size(); ++i)
        if (displays[i]) displays[i]->setStatus(screenNumber == static_cast<int>(i) + 1);
}

} // namespace game
