#pragma once
#include "engine/anim/Animator.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// A token that turns between its front (a picture) and its back (a text) when tapped.
class AchivmentTokenFlipControl : public eng::Component {
public:
    static constexpr float kFlipSeconds = 0.3f;

    bool isTextShowen = false;
    eng::Handle<eng::Animator> animator;
    bool isRunining = false; // a flip is under way

    static void describe(eng::TypeBuilder<AchivmentTokenFlipControl>& t);

    void Start() override;
    // A flip cut short by the window closing must not leave the token deaf to taps.
    void OnDisable() override { isRunining = false; }
    void flipIt();
    // The window closes: the token counts as showing its front again, without animating.
    void adjustmentForWindowCloseing();

protected:
    template <class T>
    static void describeFlip(eng::TypeBuilder<T>& t) {
        t.field("isTextShowen", &AchivmentTokenFlipControl::isTextShowen)
            .field("animator", &AchivmentTokenFlipControl::animator)
            .field("isRunining", &AchivmentTokenFlipControl::isRunining)
            .operation("adjustmentForWindowCloseing", &AchivmentTokenFlipControl::adjustmentForWindowCloseing);
    }
    eng::Routine flip();
};

} // namespace game
