#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class Animator;
} // namespace eng

namespace game {

// A pop-up over a level that holds the level still while it shows: the game counts as
// paused, no goo piece can be dragged or wobbled and the pause button waits. It slides in
// with its animator's "start" and out with "end", and hides itself once out.
class LevelPopUp : public eng::Component {
public:
    static constexpr float kSlideInSeconds = 1.3f;
    static constexpr float kSlideOutSeconds = 0.3f;

    eng::Handle<eng::Animator> moveAnimation;
    // The goo pieces held still: every active one when the pop-up started.
    std::vector<eng::Handle<eng::GameObject>> elements;
    eng::Handle<eng::GameObject> pauseBtn;

    void startTutorialPopUp();
    void endTutorialPopUp();

protected:
    // `slideInNote` is written to the log as the pop-up slides in (nullptr: nothing).
    explicit LevelPopUp(const char* slideInNote) : slideInNote_(slideInNote) {}

    template <class T>
    static void describePopUp(eng::TypeBuilder<T>& t) {
        t.field("moveAnimation", &LevelPopUp::moveAnimation)
            .field("elements", &LevelPopUp::elements)
            .field("pauseBtn", &LevelPopUp::pauseBtn)
            .operation("startTutorialPopUp", &LevelPopUp::startTutorialPopUp)
            .operation("endTutorialPopUp", &LevelPopUp::endTutorialPopUp);
    }

    // Collects the level's goo pieces, holds them still and slides in.
    void holdLevel();

private:
    eng::Routine easeInAnim();
    eng::Routine easeOutAnim();
    // Switches dragging and wobbling of every collected piece; pieces without them are left alone.
    void setElementsMovable(bool movable);

    const char* slideInNote_;
};

} // namespace game
