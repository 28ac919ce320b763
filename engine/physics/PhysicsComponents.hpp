#pragma once

namespace eng {

// Makes the rigid body and the colliders known to scene files by name. Safe to call again.
void registerPhysicsComponents();

} // namespace eng
