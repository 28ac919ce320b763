#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace game {

class GameMaster;

// The win panel's buttons: next level (or back to the map when the next page needs more
// stars than the player has) and try again.
class GameWinPanelScript : public eng::Component {
public:
    eng::Handle<GameMaster> gm;
    // Stars (level plus challenge stars) that each map page needs; pages are 1 to 4.
    std::vector<int> starsNeededArray{-1, -1, 30, 70, 120};
    eng::Handle<eng::GameObject> TransinalAds;

    static void describe(eng::TypeBuilder<GameWinPanelScript>& t);

    void Awake() override;

    void nextLevel();
    void tryAgain();
    bool isNextSceenUnLocked() const;
};

} // namespace game
