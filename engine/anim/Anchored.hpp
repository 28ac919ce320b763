#pragma once
#include "engine/core/Vec2.hpp"

namespace eng {

// A component placed by an anchored position (an interface element's box). The animation
// track "anchoredPosition" drives it through this interface, so the animator needs no
// knowledge of the interface toolkit.
class Anchored {
public:
    virtual ~Anchored() = default;
    virtual Vec2 anchoredPosition() const = 0;
    virtual void setAnchoredPosition(Vec2 position) = 0;
};

} // namespace eng
