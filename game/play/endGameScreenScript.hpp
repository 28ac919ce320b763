#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
}

namespace game {

// The credits screen after the last level: its way back to the main menu.
class endGameScreenScript : public eng::Component {
public:
    eng::Handle<eng::Animator> transitionAnim;

    static void describe(eng::TypeBuilder<endGameScreenScript>& t);

    void GoToMainMenu();

private:
    eng::Routine leave();
};

} // namespace game
