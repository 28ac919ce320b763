#include "game/controls/DrawnWall.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void DrawnWall::describe(eng::TypeBuilder<DrawnWall>&) {}

void DrawnWall::Awake() {
    trail = gameObject().getComponent<eng::TrailRenderer>();
    edge = gameObject().getComponent<eng::EdgeCollider2D>();
}

// Runs after the trail has laid and dropped this frame's points (it comes after the trail
// on the object), so the next physics step meets the stroke as it is drawn.
void DrawnWall::LateUpdate() {
    if (!trail || !edge) return;
    points_.clear();
    for (int i = 0; i < trail->positionCount(); ++i)
        points_.push_back(transform().inverseTransformPoint(trail->getPosition(i)).xy());
    // The band reaches the pen itself while it still lays points.
    if (trail->emitting && !points_.empty()) points_.push_back({});
    const bool solid = points_.size() >= 2;
    if (solid && points_ != edge->points()) edge->setPoints(points_);
    edge->setEnabled(solid);
}

} // namespace game
