#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
class Text;
} // namespace eng

namespace game {

// The cover over a map page that the player cannot open yet, with the number of stars
// the page needs. Its animator plays the shown and hidden looks.
class blockScreenControl : public eng::Component {
public:
    eng::Handle<eng::Animator> blockScreenAnimator;
    // Shown, or on its way to being shown.
    bool isVisable = false;
    eng::Handle<eng::Text> startsNeededDisplay;

    static void describe(eng::TypeBuilder<blockScreenControl>& t);

    void Start() override;

    // Shows the cover with this number of stars, or hides it.
    void setBlockScreenStatus(bool isShowing, int amountNeeded);
    // Hides the cover if it is shown; the number stays as it is.
    void blockScreenHideWithOutChangingNumber();

private:
    eng::Routine showBLockScreen();
    eng::Routine hideBLockScreen();
};

} // namespace game
