#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"

#include <cmath>
#include <numbers>

namespace eng {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

using M = std::array<float, 12>;

// The result applies b first, then a. Both are treated as 4x4 matrices whose missing last row is 0
// 0 0 1.
M multiply(const M& a, const M& b) {
    M r{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            float v = a[row * 4 + 0] * b[0 * 4 + col] + a[row * 4 + 1] * b[1 * 4 + col] +
                      a[row * 4 + 2] * b[2 * 4 + col];
            // Because of that implied row, a's translation enters the last column only.
            if (col == 3) v += a[row * 4 + 3];
            r[row * 4 + col] = v;
        }
    }
    return r;
}

Vec3 transformBy(const M& m, Vec3 p) {
    return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
            m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
}

// Solves m * result = p for an affine matrix, given its inverse's parts.
Vec3 applyInverse(const M& m, const std::array<float, 9>& k, float scale, Vec3 p) {
    Vec3 q{p.x - m[3], p.y - m[7], p.z - m[11]};
    return {(k[0] * q.x - k[1] * q.y + k[2] * q.z) * scale, (-k[3] * q.x + k[4] * q.y - k[5] * q.z) * scale,
            (k[6] * q.x - k[7] * q.y + k[8] * q.z) * scale};
}
} // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

std::vector<Transform*> Transform::children() const {
    std::vector<Transform*> out;
    for (GameObject* c : owner_.children()) out.push_back(&c->transform());
    return out;
}

int Transform::childCount() const { return static_cast<int>(owner_.children().size()); }

Transform* Transform::child(int index) const {
    auto kids = owner_.children();
    // An index out of range, negative included, gives nullptr.
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return &kids[static_cast<size_t>(index)]->transform();
}

Transform* Transform::find(const std::string& path) const {
    GameObject* found = owner_.findChild(path);
    return found ? &found->transform() : nullptr;
}

Transform::Matrix Transform::localMatrix() const {
    // Rotation applied z first, then x, then y; scale before rotation.
    float cx = std::cos(localEuler_.x * kDegToRad), sx = std::sin(localEuler_.x * kDegToRad);
    float cy = std::cos(localEuler_.y * kDegToRad), sy = std::sin(localEuler_.y * kDegToRad);
    float cz = std::cos(localEuler_.z * kDegToRad), sz = std::sin(localEuler_.z * kDegToRad);
    M rz{cz, -sz, 0, 0, sz, cz, 0, 0, 0, 0, 1, 0};
    M rx{1, 0, 0, 0, 0, cx, -sx, 0, 0, sx, cx, 0};
    M ry{cy, 0, sy, 0, 0, 1, 0, 0, -sy, 0, cy, 0};
    M s{localScale_.x, 0, 0, 0, 0, localScale_.y, 0, 0, 0, 0, localScale_.z, 0};
    M r = multiply(ry, multiply(rx, rz));
    M m = multiply(r, s);
    // Set after the products, so the object's own rotation and scale do not affect its position.
    // With z = 90, scale (2, 1, 1) and position (5, 0, 0), the point (1, 0, 0) is scaled to (2, 0,
    // 0), turned to (0, 2, 0) and moved to (5, 2, 0).
    m[3] = localPosition_.x;
    m[7] = localPosition_.y;
    m[11] = localPosition_.z;
    return m;
}

const Transform::Matrix& Transform::worldMatrix() const {
    if (!worldKnown_) {
        const Transform* p = parent();
        world_ = p ? multiply(p->worldMatrix(), localMatrix()) : localMatrix();
        worldKnown_ = true;
    }
    return world_;
}

const Transform::Inverse& Transform::worldInverse() const {
    if (!inverseKnown_) {
        const Matrix& m = worldMatrix();
        float a = m[0], b = m[1], c = m[2], d = m[4], e = m[5], f = m[6], g = m[8], h = m[9], i = m[10];
        inverse_.cofactors = {e * i - f * h, b * i - c * h, b * f - c * e, d * i - f * g, a * i - c * g,
                              a * f - c * d, d * h - e * g, a * h - b * g, a * e - b * d};
        const auto& k = inverse_.cofactors;
        float det = a * k[0] - b * k[3] + c * k[6];
        inverse_.degenerate = std::fabs(det) < 1e-12f;
        inverse_.scale = inverse_.degenerate ? 0.f : 1.f / det;
        inverseKnown_ = true;
    }
    return inverse_;
}

void Transform::forgetWorld() {
    if (!worldKnown_) return;
    worldKnown_ = false;
    inverseKnown_ = false;
    for (const auto& child : owner_.children_) child->transform_.forgetWorld();
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? transformBy(p->worldMatrix(), localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

// The sum is not wrapped: 300 under a parent at 100 gives 400.
float Transform::rotationZ() const {
    const Transform* p = parent();
    return localEuler_.z + (p ? p->rotationZ() : 0.f);
}

void Transform::setRotationZ(float degrees) {
    const Transform* p = parent();
    // For a world angle of 90 under a parent at 30, the local angle becomes 60.
    setLocalEulerAngles({localEuler_.x, localEuler_.y, degrees - (p ? p->rotationZ() : 0.f)});
}

Vec3 Transform::eulerAngles() const {
    const Transform* p = parent();
    return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::setEulerAngles(Vec3 e) {
    const Transform* p = parent();
    setLocalEulerAngles(p ? e - p->eulerAngles() : e);
}

// Multiplies axis by axis and takes no account of rotation between the levels.
Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const { return transformBy(worldMatrix(), local); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Inverse& inverse = worldInverse();
    if (inverse.degenerate) return {};
    return applyInverse(worldMatrix(), inverse.cofactors, inverse.scale, world);
}

// Built from the summed z angle alone, so scale, even a negative one, changes neither its length
// nor its direction.
Vec3 Transform::right() const {
    float a = rotationZ() * kDegToRad;
    return {std::cos(a), std::sin(a), 0.f};
}

Vec3 Transform::up() const {
    float a = rotationZ() * kDegToRad;
    return {-std::sin(a), std::cos(a), 0.f};
}

Vec3 Transform::forward() const {
    const Matrix& m = worldMatrix();
    const Vec3 axis{m[2], m[6], m[10]};
    // A flattened object (scale 0 along its depth) still faces the way it is turned.
    if (axis.length() < 1e-6f) return {0.f, 0.f, 1.f};
    return axis.normalized();
}

unsigned long Transform::version() const {
    const Transform* p = parent();
    // Each local setter adds one, even when the value stays the same, so a change at any level
    // shows in the sum.
    return version_ + (p ? p->version() : 0);
}

void Transform::changed() {
    ++version_;
    forgetWorld();
}

} // namespace eng
