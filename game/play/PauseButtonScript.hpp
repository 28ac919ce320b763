#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

class PauseMenu;

// The level's pause button: opens the pause menu, or closes it when already paused.
class PauseButtonScript : public eng::Component {
public:
    eng::Handle<eng::GameObject> pauseMenuUi;
    eng::Handle<PauseMenu> pauseMenuScript;

    static void describe(eng::TypeBuilder<PauseButtonScript>& t);

    void Start() override;
    void clickedPause();
};

} // namespace game
