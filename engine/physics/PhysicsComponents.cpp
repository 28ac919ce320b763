#include "engine/physics/PhysicsComponents.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/reflect/ComponentRegistry.hpp"

namespace eng {

void registerPhysicsComponents() {
    // Safe to call again: a name registered before keeps the record its components point to.
    auto& registry = ComponentRegistry::global();
    registry.add<Rigidbody2D>("Rigidbody2D");
    registry.add<CircleCollider2D>("CircleCollider2D");
    registry.add<BoxCollider2D>("BoxCollider2D");
    registry.add<CapsuleCollider2D>("CapsuleCollider2D");
    registry.add<PolygonCollider2D>("PolygonCollider2D");
    registry.add<EdgeCollider2D>("EdgeCollider2D");
}

} // namespace eng
