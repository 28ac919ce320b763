#pragma once
#include "engine/physics/Collider2D.hpp"

#include <vector>

namespace eng {

// A convex polygon of 3 to 8 corners in order, in the object's own units. Any other list
// is logged and gives no shape.
class PolygonCollider2D : public Collider2D {
public:
    static void describe(TypeBuilder<PolygonCollider2D>& t);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShapes(ShapeBuilder& build) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace eng
