#include "engine/physics/PolygonCollider2D.hpp"

#include "engine/physics/ShapeBuilder.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void PolygonCollider2D::describe(TypeBuilder<PolygonCollider2D>& t) {
    describeCommon(t);
    t.field("points", &PolygonCollider2D::points_, kPlaceRange);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    reshape();
}

void PolygonCollider2D::buildShapes(ShapeBuilder& build) const { build.polygon(points_); }

} // namespace eng
