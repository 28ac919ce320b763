#pragma once
#include "game/menus/ClickSound.hpp"

namespace game {

// The main menu's softer click.
class ClickSoundMenu : public ClickSound {
protected:
    const char* clipName() const override { return "btn2"; }
};

} // namespace game
