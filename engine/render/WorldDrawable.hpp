#pragma once
#include "engine/core/Component.hpp"
#include "engine/render/RenderContext.hpp"

namespace eng {

class Camera;

// Something drawn in the world through the camera. The world renderer draws the live
// ones by sortingOrder (higher on top), then by depth (larger z is farther, drawn first),
// then in scene order.
class WorldDrawable : public Component {
public:
    int sortingOrder = 0;

    virtual void draw(RenderContext& ctx, const Camera& camera) = 0;
    // The screen rectangle it covers as drawn, unturned (the state dump's rect).
    virtual ScreenRect screenRect(const Camera& camera) const = 0;
    // True when some of it can be on the screen (its turned rectangle meets the screen).
    bool visibleTo(const Camera& camera) const;
};

} // namespace eng
