#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

class GameMaster;
class SkipLevelAdScript;

// The game-over panel's buttons: try again, level map, main menu and skip level.
class GameOverScript : public eng::Component {
public:
    eng::Handle<GameMaster> gm;
    // The rewarded advertisement and the interstitial's object; a level without them
    // skips those steps.
    eng::Handle<SkipLevelAdScript> skipLevelAdScript;
    eng::Handle<eng::GameObject> TransinalAds;

    static void describe(eng::TypeBuilder<GameOverScript>& t);

    void Awake() override;

    void tryAgain();
    void toLevelSelection();
    void mainMenu();
    void clickedSkipLevel();
};

} // namespace game
