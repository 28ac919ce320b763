#include "game/controls/DrawnWall.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/reflect/TypeBuilder.hpp"

#include <vector>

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
    std::vector<eng::Vec2> points;
    for (int i = 0; i < trail->positionCount(); ++i)
        points.push_back(transform().inverseTransformPoint(trail->getPosition(i)).xy());
    // The band reaches the pen itself while it still lays points.
    if (trail->emitting && !points.empty()) points.push_back({});
    const bool solid = points.size() >= 2;
    if (solid && points != edge->points()) edge->setPoints(std::move(points));
    edge->setEnabled(solid);
}

} // namespace game
