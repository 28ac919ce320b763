#include "engine/physics/CircleCollider2D.hpp"

#include "engine/physics/ShapeBuilder.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& t) {
    describeCommon(t);
    t.field("radius", &CircleCollider2D::radius_, kSizeRange);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    reshape();
}

void CircleCollider2D::buildShapes(ShapeBuilder& build) const { build.circle({}, radius_); }

} // namespace eng
