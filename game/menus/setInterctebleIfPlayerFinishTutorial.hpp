#pragma once
#include "engine/core/Component.hpp"

namespace game {

// Keeps the button on its object out of reach until the player has finished the tutorial.
class setInterctebleIfPlayerFinishTutorial : public eng::Component {
public:
    void Start() override;
};

} // namespace game
