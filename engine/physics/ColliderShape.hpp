#pragma once
#include "engine/physics/RoundCore.hpp"

#include <box2d/b2_collision.h>
#include <box2d/b2_shape.h>

#include <memory>
#include <optional>

class b2Fixture;

namespace eng {

class Collider2D;

// One convex piece of a collider, in the frame of the body it moves with: the shape the
// engine tests trigger overlaps and points against and its copy in Box2D (solid colliders
// only).
struct ColliderShape {
    Collider2D* owner = nullptr;
    std::unique_ptr<b2Shape> shape;
    b2Fixture* fixture = nullptr;
    b2AABB box{{0.f, 0.f}, {0.f, 0.f}}; // world box at the collider's current place
    std::optional<RoundCore> core;      // the round core there, for round shapes
};

} // namespace eng
