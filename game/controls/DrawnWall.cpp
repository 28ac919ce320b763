#include "game/controls/DrawnWall.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/reflect/TypeBuilder.hpp"

#include <cstring>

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
    if (strokeMoved()) {
        points_.clear();
        for (const eng::Vec3& p : stroke_) points_.push_back(transform().inverseTransformPoint(p).xy());
        // The band reaches the pen itself while it still lays points.
        if (trail->emitting && !points_.empty()) points_.push_back({});
    }
    const bool solid = points_.size() >= 2;
    if (solid && points_ != edge->points()) edge->setPoints(points_);
    edge->setEnabled(solid);
}

// Most strokes stand still once drawn: the same points, bit for bit, under an unmoved wall
// give the same edge, so it is worked out again only when something changed.
bool DrawnWall::strokeMoved() {
    const unsigned long version = transform().version();
    const int count = trail->positionCount();
    bool same = seen_ && version == versionSeen_ && trail->emitting == emittingSeen_ &&
                static_cast<size_t>(count) == stroke_.size();
    for (int i = 0; same && i < count; ++i) {
        const eng::Vec3 p = trail->getPosition(i);
        same = std::memcmp(&p, &stroke_[static_cast<size_t>(i)], sizeof p) == 0;
    }
    seen_ = true;
    versionSeen_ = version;
    emittingSeen_ = trail->emitting;
    if (same) return false;
    stroke_.clear();
    for (int i = 0; i < count; ++i) stroke_.push_back(trail->getPosition(i));
    return true;
}

} // namespace game
