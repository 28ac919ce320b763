#pragma once
#include "engine/physics/ColliderShape.hpp"

#include <box2d/b2_math.h>

#include <vector>

namespace eng {

// A collider's pieces and where they are, in Box2D's terms; only the physics sources see it.
struct ColliderPieces {
    std::vector<ColliderShape> shapes;
    b2Transform xf{b2Vec2_zero, b2Rot(0.f)};         // the world transform the pieces are placed at
    b2AABB box{};                                     // around every piece at xf
    b2Transform builtPlace{b2Vec2_zero, b2Rot(0.f)}; // the collider's place on its body when built
};

} // namespace eng
