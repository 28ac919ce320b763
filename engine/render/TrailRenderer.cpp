#include "engine/render/TrailRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/VisibilitySystem.hpp"

#include <algorithm>

namespace eng {

void TrailRenderer::describe(TypeBuilder<TrailRenderer>& t) {
    t.field("time", &TrailRenderer::time)
        .field("startWidth", &TrailRenderer::startWidth)
        .field("endWidth", &TrailRenderer::endWidth)
        .field("startColor", &TrailRenderer::startColor)
        .field("endColor", &TrailRenderer::endColor)
        .field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .field("emitting", &TrailRenderer::emitting)
        .field("essential", &TrailRenderer::essential)
        .field("sortingOrder", &TrailRenderer::sortingOrder);
}

void TrailRenderer::Awake() { gameObject().scene().system<VisibilitySystem>(); }

// A trail starts afresh where the object is when it shows again.
void TrailRenderer::OnEnable() { clear(); }

bool TrailRenderer::shown() const { return essential || QualitySettings::trailsEnabled(); }

// Index 0 is the oldest point still kept; an index out of range gives a default vector.
Vec3 TrailRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    if (!shown()) return clear();
    const double now = Time::time();
    // Points are laid in time order, so the ones whose time is up are the oldest few.
    const auto kept = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return !(now - p.bornAt >= time); });
    if (kept != points_.begin()) {
        points_.erase(points_.begin(), kept);
        ++revision_;
    }
    if (!emitting) return;
    // Over the same points, an object that has not moved since the last look is as far from
    // the newest point as it was then: too near to lay another.
    const PenLook look{revision_, transform().version(), minVertexDistance};
    if (look == lastLook_ && minVertexDistance > 0.f) return;
    Vec3 here = transform().position();
    if (points_.empty() || Vec3::distance(points_.back().position, here) >= minVertexDistance) {
        points_.push_back({here, now});
        ++revision_;
    }
    lastLook_ = PenLook{revision_, look.version, minVertexDistance};
}

void TrailRenderer::screenPoints(const Camera& camera, std::vector<Vec2>& points, std::vector<float>& ages) const {
    const double now = Time::time();
    for (const Point& p : points_) {
        points.push_back(camera.worldToScreenPoint(p.position).xy());
        // With a time of 2, a point laid 0.5 seconds ago has age 0.25. A time of zero or less
        // counts as fully aged, which also avoids dividing by zero.
        ages.push_back(time > 0.f ? std::clamp(static_cast<float>((now - p.bornAt) / time), 0.f, 1.f) : 1.f);
    }
    // The band reaches the object itself while it still lays points.
    if (emitting && !points_.empty()) {
        points.push_back(camera.worldToScreenPoint(transform().position()).xy());
        ages.push_back(0.f);
    }
}

void TrailRenderer::draw(RenderContext& ctx, const Camera& camera) {
    if (!shown()) return;
    std::vector<Vec2> points;
    std::vector<float> ages;
    screenPoints(camera, points, ages);
    std::vector<float> widths;
    std::vector<Color> colors;
    for (float age : ages) {
        // From a start width of 0.4 to an end width of 0, age 0.25 gives 0.3 world units before
        // scaling to pixels.
        widths.push_back((startWidth + (endWidth - startWidth) * age) * camera.pixelsPerUnit());
        colors.push_back(Color::lerp(startColor, endColor, age));
    }
    LineRenderer::drawStrip(ctx, points, widths, colors);
}

ScreenRect TrailRenderer::screenRect(const Camera& camera) const {
    std::vector<Vec2> points;
    std::vector<float> ages;
    screenPoints(camera, points, ages);
    // Without points the object's own position stands in, so the bounds always have at least one
    // point.
    if (points.empty()) points.push_back(camera.worldToScreenPoint(transform().position()).xy());
    // Ages stay within 0 and 1, so no part of the band is wider than the larger of the two end
    // widths.
    return LineRenderer::bounds(points, std::max(startWidth, endWidth) * camera.pixelsPerUnit());
}

} // namespace eng
