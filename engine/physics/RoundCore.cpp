#include "engine/physics/RoundCore.hpp"

#include <algorithm>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace eng {
namespace {
// A capsule piece is a four-cornered sliver whose rounding is most of its width.
bool isCapsulePiece(const b2PolygonShape& p) { return p.m_count == 4 && p.m_radius > 4.f * b2_polygonRadius; }

// The squared distance between segments p1-q1 and p2-q2.
float segmentDistanceSquared(b2Vec2 p1, b2Vec2 q1, b2Vec2 p2, b2Vec2 q2) {
    const b2Vec2 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = b2Dot(d1, d1), e = b2Dot(d2, d2), f = b2Dot(d2, r);
    float s = 0.f, t = 0.f;
    if (a <= b2_epsilon && e <= b2_epsilon) return b2Dot(r, r);
    if (a <= b2_epsilon) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        const float c = b2Dot(d1, r);
        if (e <= b2_epsilon) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            const float b = b2Dot(d1, d2), denom = a * e - b * b;
            s = denom > 0.f ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    const b2Vec2 gap = (p1 + s * d1) - (p2 + t * d2);
    return b2Dot(gap, gap);
}
} // namespace

std::optional<RoundCore> RoundCore::of(const b2Shape& shape, const b2Transform& xf) {
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& c = static_cast<const b2CircleShape&>(shape);
        b2Vec2 center = b2Mul(xf, c.m_p);
        return RoundCore{center, center, c.m_radius};
    }
    if (shape.GetType() != b2Shape::e_polygon) return std::nullopt;
    const auto& p = static_cast<const b2PolygonShape&>(shape);
    if (!isCapsulePiece(p)) return std::nullopt;
    // The sliver's short sides hold its two ends; their middles make the core.
    b2Vec2 a = 0.5f * (p.m_vertices[0] + p.m_vertices[1]);
    b2Vec2 b = 0.5f * (p.m_vertices[2] + p.m_vertices[3]);
    if (b2DistanceSquared(p.m_vertices[0], p.m_vertices[1]) > b2DistanceSquared(p.m_vertices[1], p.m_vertices[2])) {
        a = 0.5f * (p.m_vertices[1] + p.m_vertices[2]);
        b = 0.5f * (p.m_vertices[3] + p.m_vertices[0]);
    }
    // The sliver is as thick as it reaches past the core's ends: fold it into the radius.
    b2Vec2 along = b - a;
    along.Normalize();
    a += b2_linearSlop * along;
    b -= b2_linearSlop * along;
    return RoundCore{b2Mul(xf, a), b2Mul(xf, b), p.m_radius + b2_linearSlop};
}

bool RoundCore::overlaps(const RoundCore& other) const {
    const float reach = radius + other.radius;
    return segmentDistanceSquared(a, b, other.a, other.b) < reach * reach;
}

} // namespace eng
