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
    // Fetched once: both live on this object, so they last the frame.
    eng::TrailRenderer* band = trail.get();
    eng::EdgeCollider2D* wall = edge.get();
    if (!band || !wall) return;
    if (strokeMoved(*band)) {
        points_.clear();
        for (const eng::Vec3& p : stroke_) points_.push_back(transform().inverseTransformPoint(p).xy());
        // The band reaches the pen itself while it still lays points.
        if (band->emitting && !points_.empty()) points_.push_back({});
    }
    const bool solid = points_.size() >= 2;
    if (solid && points_ != wall->points()) wall->setPoints(points_);
    wall->setEnabled(solid);
}

// Most strokes stand still once drawn: the same points, bit for bit, under an unmoved wall
// give the same edge, so it is worked out again only when something changed.
bool DrawnWall::strokeMoved(const eng::TrailRenderer& band) {
    const unsigned long version = transform().version();
    const int count = band.positionCount();
    bool same = seen_ && version == versionSeen_ && band.emitting == emittingSeen_ &&
                static_cast<size_t>(count) == stroke_.size();
    for (int i = 0; same && i < count; ++i) {
        const eng::Vec3 p = band.getPosition(i);
        same = std::memcmp(&p, &stroke_[static_cast<size_t>(i)], sizeof p) == 0;
    }
    seen_ = true;
    versionSeen_ = version;
    emittingSeen_ = band.emitting;
    if (same) return false;
    stroke_.clear();
    for (int i = 0; i < count; ++i) stroke_.push_back(band.getPosition(i));
    return true;
}

} // namespace game
