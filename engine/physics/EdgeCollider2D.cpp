#include "engine/physics/EdgeCollider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void EdgeCollider2D::describe(TypeBuilder<EdgeCollider2D>& t) {
    describeCommon(t);
    t.field("points", &EdgeCollider2D::points_, kPlaceRange);
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    reshape();
}

void EdgeCollider2D::buildShapes(ShapeBuilder& build) const {
    if (points_.size() < 2) Log::write(gameObject().path() + ": an edge collider needs at least 2 points");
    // Starting at 1 pairs each point with the one before: 4 points give 3 edges, and none or one
    // gives no shape.
    for (size_t i = 1; i < points_.size(); ++i) build.edge(points_[i - 1], points_[i]);
}

} // namespace eng
