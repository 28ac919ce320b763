/*
 * Offers two operations that describe registers by name, so that scene objects can call them;
 * every handle may be left unset.
 */
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
}

namespace game {

// The map's back and hint buttons.
class LevelSelctionMenuButtonControl : public eng::Component {
public:
    eng::Handle<eng::Animator> transitionAnim;
    eng::Handle<eng::GameObject> buttons;
    eng::Handle<eng::GameObject> swipeHint;
    eng::Handle<eng::GameObject> blockScreen;
    eng::Handle<eng::GameObject> screenIndexDisplay;
    eng::Handle<eng::GameObject> starCounter;
    eng::Handle<eng::Animator> hintAnim;

    static void describe(eng::TypeBuilder<LevelSelctionMenuButtonControl>& t);

    void GoToMainMenu();
    void clickedHint();

private:
    // A routine, so that the wait before the scene change spreads over frames instead of holding
    // up the game.
    eng::Routine leaveForMainMenu();
};

} // namespace game
