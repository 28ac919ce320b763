#include "engine/render/LineRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/VisibilitySystem.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
    t.field("positions", &LineRenderer::positions)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("sortingOrder", &LineRenderer::sortingOrder);
}

void LineRenderer::Awake() { gameObject().scene().system<VisibilitySystem>(); }

void LineRenderer::setPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(count, 0))); }

void LineRenderer::setPosition(int index, Vec3 position) {
    if (index >= 0 && index < positionCount()) positions[index] = position;
}

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[index] : Vec3{};
}

Vec3 LineRenderer::worldPoint(int index) const {
    Vec3 p = getPosition(index);
    return useWorldSpace ? p : transform().transformPoint(p);
}

std::vector<Vec2> LineRenderer::screenPoints(const Camera& camera) const {
    std::vector<Vec2> out;
    out.reserve(positions.size());
    for (int i = 0; i < positionCount(); ++i) out.push_back(camera.worldToScreenPoint(worldPoint(i)).xy());
    return out;
}

void LineRenderer::draw(RenderContext& ctx, const Camera& camera) {
    std::vector<Vec2> points = screenPoints(camera);
    if (points.size() < 2) return;
    // Share of the length at each point, for the width and colour ramps.
    std::vector<float> along(points.size(), 0.f);
    // Lengths are measured in pixels after projection: points 0, 30 and 100 pixels along get t =
    // 0, 0.3 and 1.
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Vec2::distance(points[i - 1], points[i]);
    // With all points on one spot the length is 0; dividing by 1 instead keeps t at 0.
    float total = along.back() > 0.f ? along.back() : 1.f;
    std::vector<float> widths;
    std::vector<Color> colors;
    for (float a : along) {
        float t = a / total;
        widths.push_back((startWidth + (endWidth - startWidth) * t) * camera.pixelsPerUnit());
        colors.push_back(Color::lerp(startColor, endColor, t));
    }
    drawStrip(ctx, points, widths, colors);
}

ScreenRect LineRenderer::screenRect(const Camera& camera) const {
    return bounds(screenPoints(camera), std::max(startWidth, endWidth) * camera.pixelsPerUnit());
}

ScreenRect LineRenderer::bounds(const std::vector<Vec2>& points, float width) {
    if (points.empty()) return {};
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Half the width goes on each side: points from x = 10 to 50 with width 8 give x = 6 and w =
    // 48.
    float pad = width * 0.5f;
    return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2.f * pad, hi.y - lo.y + 2.f * pad};
}

void LineRenderer::drawStrip(RenderContext& ctx, const std::vector<Vec2>& points, const std::vector<float>& widths,
                             const std::vector<Color>& colors) {
    // Points on top of each other give no direction; keep one of them.
    std::vector<size_t> kept;
    // Measured from the last kept point, not the previous one, so a run of tiny steps still adds a
    // point once it has moved far enough.
    for (size_t i = 0; i < points.size(); ++i)
        if (kept.empty() || Vec2::distance(points[kept.back()], points[i]) > 0.01f) kept.push_back(i);
    if (kept.size() < 2) return;

    // The segment's direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
    auto normalOf = [&](size_t a, size_t b) {
        Vec2 d = (points[kept[b]] - points[kept[a]]).normalized();
        return Vec2{-d.y, d.x};
    };
    std::vector<float> xy;
    std::vector<Color> vertexColors;
    const size_t n = kept.size();
    for (size_t k = 0; k < n; ++k) {
        // At a bend the band's edge meets at the mitre, capped so sharp turns stay tidy.
        Vec2 before = normalOf(k == 0 ? 0 : k - 1, k == 0 ? 1 : k);
        // The first and last points touch one segment, so both normals are equal there and the
        // stretch is 1.
        Vec2 after = normalOf(k + 1 < n ? k : n - 2, k + 1 < n ? k + 1 : n - 1);
        Vec2 mitre = (before + after).normalized();
        // Where the line doubles straight back the two normals cancel out; the outgoing one then
        // keeps the band's width.
        if (mitre == Vec2{}) mitre = after;
        // A mitre is longer than the normal by 1 / cosine of half the turn: a right-angle bend
        // gives 1 / 0.707 = 1.41. The floor of 0.5 holds it to 2.
        float stretch = std::min(1.f / std::max(Vec2::dot(mitre, after), 0.5f), 2.f);
        Vec2 p = points[kept[k]];
        Vec2 side = mitre * (widths[kept[k]] * 0.5f * stretch);
        for (Vec2 v : {p + side, p - side}) {
            xy.push_back(v.x);
            xy.push_back(v.y);
            vertexColors.push_back(colors[kept[k]]);
        }
    }
    std::vector<int> indices;
    for (int k = 0; k + 1 < static_cast<int>(n); ++k) {
        int a = 2 * k;
        // Point k owns vertices 2k and 2k + 1, one on each side, so the segment at k = 1 becomes
        // triangles 2, 3, 5 and 2, 5, 4.
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    ctx.drawTriangles(xy.data(), vertexColors.data(), static_cast<int>(vertexColors.size()), indices.data(),
                      static_cast<int>(indices.size()));
}

} // namespace eng
