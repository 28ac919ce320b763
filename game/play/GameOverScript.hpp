#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

class GameMaster;

// The game-over panel's buttons: try again, level map, main menu and skip level.
class GameOverScript : public eng::Component {
public:
    eng::Handle<GameMaster> gm;
    // The rewarded advertisement's object and the interstitial's object; the advertising
    // layer provides them, and a level without them skips those steps.
    eng::Handle<eng::GameObject> skipLevelAdScript;
    eng::Handle<eng::GameObject> TransinalAds;

    static void describe(eng::TypeBuilder<GameOverScript>& t);

    void Awake() override;

    void tryAgain();
    void toLevelSelection();
    void mainMenu();
    void clickedSkipLevel();
};

} // namespace game
