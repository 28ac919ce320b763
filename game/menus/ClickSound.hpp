#pragma once
#include "engine/core/Component.hpp"

namespace game {

// Gives the button on its object a click: a sound effect source, routed to the
// "soundeffects" group so the sound volume and mute apply, played on every click.
class ClickSound : public eng::Component {
public:
    void Start() override;

protected:
    // The click this kind of button makes.
    virtual const char* clipName() const { return "btn1"; }
};

} // namespace game
