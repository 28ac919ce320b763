#include "engine/physics/BoxCollider2D.hpp"

#include "engine/physics/ShapeBuilder.hpp"

namespace eng {

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    reshape();
}

void BoxCollider2D::buildShapes(ShapeBuilder& build) const { build.box({}, size_); }

} // namespace eng
