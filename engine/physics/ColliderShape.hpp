#pragma once
#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_shape.h>

#include <memory>

class b2Fixture;

namespace eng {

class Collider2D;

// One convex piece of a collider, in the frame of the body it moves with: the shape the
// engine tests trigger overlaps and points against, its copy in Box2D (solid colliders
// only) and its leaf in the trigger tree.
struct ColliderShape {
    Collider2D* owner = nullptr;
    std::unique_ptr<b2Shape> shape;
    b2Fixture* fixture = nullptr;
    int proxy = b2_nullNode;
    b2AABB box{}; // world box at the collider's current place
};

} // namespace eng
