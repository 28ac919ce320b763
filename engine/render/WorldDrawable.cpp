#include "engine/render/WorldDrawable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"

namespace eng {

bool WorldDrawable::visibleTo(const Camera& camera) const {
    Vec2 screen = camera.viewportSize();
    return screenRect(camera).turnedBounds(transform().rotationZ()).overlaps({0.f, 0.f, screen.x, screen.y});
}

} // namespace eng
