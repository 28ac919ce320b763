#pragma once
#include "engine/core/Color.hpp"

namespace eng {

// A component whose look has one tint colour (a sprite renderer, an interface image or
// text). Animation tracks "color" and "alpha" drive it through this interface, so the
// animator needs no knowledge of the drawing components.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void setTint(Color color) = 0;
};

} // namespace eng
