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
    // Fetched once: both live on this object, so they last the frame.
    eng::TrailRenderer* band = trail.get();
    eng::EdgeCollider2D* wall = edge.get();
    if (!band || !wall) return;
    if (strokeChanged(*band)) {
        points_.clear();
        for (int i = 0; i < band->positionCount(); ++i)
            points_.push_back(transform().inverseTransformPoint(band->getPosition(i)).xy());
        // The band reaches the pen itself while it still lays points.
        if (band->emitting && !points_.empty()) points_.push_back({});
        // Only this wall gives the edge its points, so an unchanged stroke leaves them as they are.
        if (points_.size() >= 2 && points_ != wall->points()) wall->setPoints(points_);
    }
    wall->setEnabled(points_.size() >= 2);
}

// Most strokes stand still once drawn: the same trail points under an unmoved wall give the
// same edge, so it is worked out again only when something changed.
bool DrawnWall::strokeChanged(const eng::TrailRenderer& band) {
    const Seen now{&band, band.revision(), transform().version(), band.emitting};
    const bool changed = seen_ != now;
    seen_ = now;
    return changed;
}

} // namespace game
