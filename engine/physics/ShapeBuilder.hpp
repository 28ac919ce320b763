#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/physics/ColliderShape.hpp"

#include <box2d/b2_math.h>

#include <vector>

namespace eng {

class GameObject;

// Builds a collider's pieces in the frame of the body it moves with. Sizes and points are
// given in the collider's own units; the builder adds the collider's offset, applies the
// object's scale and then the collider's place on the body. Pieces too small to have an
// area are left out silently (an object scaled to nothing has nothing to touch); shapes a
// designer got wrong are logged and left out.
class ShapeBuilder {
public:
    ShapeBuilder(std::vector<ColliderShape>& out, Vec2 scale, Vec2 offset, const b2Transform& place,
                 const GameObject& owner);

    // A circle; its radius grows with the larger of the two scale factors.
    void circle(Vec2 center, float radius);
    // A box whose sides follow the collider's own axes.
    void box(Vec2 center, Vec2 size);
    // Two half circles joined by a box, along y (vertical) or x, inside `size` after scaling.
    void capsule(Vec2 size, bool vertical);
    // A convex polygon of 3 to 8 corners in order.
    void polygon(const std::vector<Vec2>& corners);
    // One straight edge.
    void edge(Vec2 a, Vec2 b);

private:
    // From the collider's own units, and from units already scaled, to the body's frame.
    b2Vec2 map(Vec2 local) const;
    b2Vec2 mapScaled(Vec2 scaled) const;
    void addCircle(b2Vec2 center, float radius);
    void addConvex(const b2Vec2* corners, int count, bool fromDesigner);

    std::vector<ColliderShape>& out_;
    Vec2 scale_;
    Vec2 offset_;
    b2Transform place_;
    const GameObject& owner_; // named in the log
};

} // namespace eng
