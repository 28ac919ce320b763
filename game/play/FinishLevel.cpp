#include "game/play/FinishLevel.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/device/Screen.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/ui/GuiOverlay.hpp"
#include "game/level/Data.hpp"

#include <string>

namespace game {

void FinishLevel::describe(eng::TypeBuilder<FinishLevel>& t) {
    t.field("nextLevelIndex", &FinishLevel::nextLevelIndex)
        .field("levelIndex", &FinishLevel::levelIndex)
        .operation("LoadNextLevel", &FinishLevel::LoadNextLevel);
}

bool FinishLevel::enabledBySetting() {
    // Asked every frame: the key is made once.
    static const std::string key = "developerFinishLevel";
    return eng::Settings::current().number(key, 0) == 1;
}

void FinishLevel::Awake() { levelIndex = eng::SceneManager::activeScene().buildIndex(); }

void FinishLevel::OnGUI() {
    if (!enabledBySetting()) return;
    const float width = static_cast<float>(eng::Screen::width());
    const float half = static_cast<float>(eng::Screen::height() / 2);
    const char* labels[] = {"Finish Level With 1 Star", "Finish Level With 2 Stars", "Finish Level With 3 Stars"};
    // On a screen 1080 high, half is 540 and the tops are 435, 540 and 645, which leaves 5 between
    // buttons 100 high.
    const float tops[] = {half - 105.f, half, half + 105.f};
    for (int k = 1; k <= 3; ++k) {
        if (!eng::GuiOverlay::button({0.f, tops[k - 1], width, 100.f}, labels[k - 1])) continue;
        // Stored before the load, because the result belongs to the level being left.
        Data::SaveData(levelIndex, true, k);
        eng::SceneManager::loadScene(nextLevelIndex);
    }
}

void FinishLevel::LoadNextLevel() { eng::SceneManager::loadScene(nextLevelIndex); }

} // namespace game
