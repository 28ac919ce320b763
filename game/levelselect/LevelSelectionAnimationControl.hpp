#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
}

namespace game {

// The map's leave effect, played when the player taps a level.
class LevelSelectionAnimationControl : public eng::Component {
public:
    eng::Handle<eng::GameObject> backgroundPanel;
    eng::Handle<eng::Animator> backgroundPanelAnimator;
    eng::Handle<eng::GameObject> swipeHint;

    static void describe(eng::TypeBuilder<LevelSelectionAnimationControl>& t);

    void Start() override;

    void ActiavteMoveOutAnim();
    // Brings the map back after a leave that did not happen (the level is not there).
    void cancelMoveOutAnim();

private:
    void fire(const char* trigger);
};

} // namespace game
