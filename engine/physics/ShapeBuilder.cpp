#include "engine/physics/ShapeBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxLimits.hpp"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_common.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {
// Twice the signed area of a polygon (positive when counter-clockwise).
float doubleArea(const b2Vec2* p, int n) {
    // For a 1 by 1 square counter-clockwise from the origin the cross products are 0, 1, 1 and 0,
    // giving 2.
    float a = 0.f;
    for (int i = 0; i < n; ++i) a += b2Cross(p[i], p[(i + 1) % n]);
    return a;
}

// Box2D accepts only convex corners that are not crowded together and enclose some area.
enum class Convexity { Fine, TooSmall, NotConvex };

Convexity checkConvex(const b2Vec2* p, int n) {
    float area = doubleArea(p, n);
    if (std::fabs(area) < 1e-5f) return Convexity::TooSmall;
    for (int i = 0; i < n; ++i) {
        b2Vec2 e1 = p[(i + 1) % n] - p[i];
        b2Vec2 e2 = p[(i + 2) % n] - p[(i + 1) % n];
        if (e1.Length() < b2_linearSlop) return Convexity::TooSmall;
        // Each turn must have the sign of the area, so the product is positive for either winding;
        // a negative scale on one axis reverses it. The small tolerance lets corners on a straight
        // line pass.
        if (b2Cross(e1, e2) * area < -1e-6f) return Convexity::NotConvex;
    }
    return Convexity::Fine;
}
} // namespace

ShapeBuilder::ShapeBuilder(std::vector<ColliderShape>& out, Vec2 scale, Vec2 offset, const b2Transform& place,
                           const GameObject& owner)
    : out_(out), scale_(scale), offset_(offset), place_(place), owner_(owner) {}

b2Vec2 ShapeBuilder::mapScaled(Vec2 scaled) const {
    const b2Vec2 local(offset_.x * scale_.x + scaled.x, offset_.y * scale_.y + scaled.y);
    return b2Mul(place_, BoxLimits::held(local, BoxLimits::kExtent));
}

b2Vec2 ShapeBuilder::map(Vec2 local) const { return mapScaled({local.x * scale_.x, local.y * scale_.y}); }

void ShapeBuilder::addCircle(b2Vec2 center, float radius) {
    auto c = std::make_unique<b2CircleShape>();
    c->m_p = center;
    c->m_radius = BoxLimits::heldPositive(radius, BoxLimits::kExtent);
    out_.push_back({nullptr, std::move(c)});
}

void ShapeBuilder::circle(Vec2 center, float radius) {
    // Scale may be negative when an object is mirrored, but a radius may not, hence the absolute
    // values.
    addCircle(map(center), std::fabs(radius) * std::max(std::fabs(scale_.x), std::fabs(scale_.y)));
}

void ShapeBuilder::box(Vec2 center, Vec2 size) {
    Vec2 h = size * 0.5f;
    b2Vec2 corners[4] = {map({center.x - h.x, center.y - h.y}), map({center.x + h.x, center.y - h.y}),
                         map({center.x + h.x, center.y + h.y}), map({center.x - h.x, center.y + h.y})};
    addConvex(corners, 4, false);
}

void ShapeBuilder::capsule(Vec2 size, bool vertical) {
    float across = std::fabs(vertical ? size.x * scale_.x : size.y * scale_.y);
    float along = std::fabs(vertical ? size.y * scale_.y : size.x * scale_.x);
    float radius = BoxLimits::heldPositive(across * 0.5f, BoxLimits::kExtent);
    float half = std::max(0.f, along * 0.5f - radius); // half the straight part
    Vec2 axis = vertical ? Vec2{0.f, 1.f} : Vec2{1.f, 0.f};
    Vec2 side = vertical ? Vec2{1.f, 0.f} : Vec2{0.f, 1.f};
    if (half < b2_linearSlop) { // short enough to be one circle
        addCircle(mapScaled({}), radius);
        return;
    }
    // One piece: a sliver along the axis, rounded by the radius. One shape instead of two
    // circles and a box keeps the trigger tests of many goo pieces cheap.
    const float sliver = b2_linearSlop;
    const float end = half + sliver;
    b2Vec2 corners[4] = {mapScaled(axis * -end - side * sliver), mapScaled(axis * -end + side * sliver),
                         mapScaled(axis * end + side * sliver), mapScaled(axis * end - side * sliver)};
    auto p = std::make_unique<b2PolygonShape>();
    p->Set(corners, 4);
    p->m_radius = radius - sliver;
    out_.push_back({nullptr, std::move(p)});
}

void ShapeBuilder::polygon(const std::vector<Vec2>& corners) {
    int n = static_cast<int>(corners.size());
    // This test must come before the copy below, since the array has room for only
    // b2_maxPolygonVertices corners.
    if (n < 3 || n > b2_maxPolygonVertices) {
        Log::write(owner_.path() + ": a polygon collider needs 3 to " + std::to_string(b2_maxPolygonVertices) +
                   " points, not " + std::to_string(n) + "; it has no shape");
        return;
    }
    b2Vec2 mapped[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) mapped[i] = map(corners[static_cast<size_t>(i)]);
    addConvex(mapped, n, true);
}

// A shape that is too small is dropped silently for boxes and polygons alike; only a designer's
// polygon that is not convex is logged. Either winding may be passed, as Set orders the corners
// itself.
void ShapeBuilder::addConvex(const b2Vec2* corners, int count, bool fromDesigner) {
    Convexity check = checkConvex(corners, count);
    if (check == Convexity::NotConvex && fromDesigner)
        Log::write(owner_.path() + ": a polygon collider must be convex; it has no shape");
    if (check != Convexity::Fine) return;
    auto p = std::make_unique<b2PolygonShape>();
    p->Set(corners, count);
    out_.push_back({nullptr, std::move(p)});
}

void ShapeBuilder::edge(Vec2 a, Vec2 b) {
    b2Vec2 from = map(a), to = map(b);
    // The length is measured after mapping, so an edge shrunk to almost nothing by the object's
    // scale is dropped too.
    if (b2Distance(from, to) < b2_linearSlop) return;
    auto e = std::make_unique<b2EdgeShape>();
    e->SetTwoSided(from, to);
    out_.push_back({nullptr, std::move(e)});
}

} // namespace eng
