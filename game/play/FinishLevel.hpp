#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// A developer aid: three overlay buttons that finish the level with 1, 2 or 3 stars.
// It stays silent unless the "developerFinishLevel" setting is 1, so players never see it.
class FinishLevel : public eng::Component {
public:
    int nextLevelIndex = 0;
    int levelIndex = 0;

    static void describe(eng::TypeBuilder<FinishLevel>& t);

    void Awake() override;
    void OnGUI() override;
    void LoadNextLevel();

    static bool enabledBySetting();
};

} // namespace game
