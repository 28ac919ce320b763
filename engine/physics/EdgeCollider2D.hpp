#pragma once
#include "engine/physics/Collider2D.hpp"

#include <vector>

namespace eng {

// A chain of straight edges through the points, in the object's own units: a line with no
// inside, so a point is never within it.
class EdgeCollider2D : public Collider2D {
public:
    static void describe(TypeBuilder<EdgeCollider2D>& t);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildShapes(ShapeBuilder& build) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0.f}, {0.5f, 0.f}};
};

} // namespace eng
