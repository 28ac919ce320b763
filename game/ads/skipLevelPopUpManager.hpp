#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// The one-time notice on the level map after a level was skipped: it stands in for the
// levels until the player's first touch.
class skipLevelPopUpManager : public eng::Component {
public:
    eng::Handle<eng::GameObject> levelsPanel;
    eng::Handle<eng::GameObject> popUpPanel;
    eng::Handle<eng::GameObject> swipeHint;
    bool isPopUpActive = false;

    static void describe(eng::TypeBuilder<skipLevelPopUpManager>& t);

    void Awake() override;
    void Update() override;

private:
    void showLevels(bool show);
    static bool touchBegan();
};

} // namespace game
