#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// "Watch your best" on the win panel: for a level the player has won, its button plays the
// player's own best line (fewest moves) in the level, with its seed.
class WatchYourBest : public eng::Component {
public:
    eng::Handle<eng::GameObject> button;
    int levelIndex = 0;
    bool hasBest = false;

    static void describe(eng::TypeBuilder<WatchYourBest>& t);

    void Awake() override;
    void Update() override;

    void watchYourBest();
};

} // namespace game
