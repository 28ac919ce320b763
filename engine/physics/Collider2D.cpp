#include "engine/physics/Collider2D.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/RoundCore.hpp"

#include "engine/core/Scene.hpp"
#include "engine/physics/BoxLimits.hpp"
#include "engine/physics/ColliderPieces.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/physics/ShapeBuilder.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <numbers>

namespace eng {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kPlaceTolerance = 1e-4f;
constexpr float kFriction = 0.4f;

b2Transform poseOf(const Transform& t) {
    Vec3 p = t.position();
    return b2Transform(BoxLimits::held(b2Vec2(p.x, p.y), BoxLimits::kExtent),
                       b2Rot(BoxLimits::held(t.rotationZ(), 1.0e6f) * kDegToRad));
}

bool same(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// The place on a body is worked out anew from two world transforms, so rounding shifts it slightly
// as the body moves; an exact test would force needless rebuilds.
bool near(const b2Transform& a, const b2Transform& b) {
    return std::fabs(a.p.x - b.p.x) < kPlaceTolerance && std::fabs(a.p.y - b.p.y) < kPlaceTolerance &&
           std::fabs(a.q.s - b.q.s) < kPlaceTolerance && std::fabs(a.q.c - b.q.c) < kPlaceTolerance;
}

Vec2 scaleOf(const Transform& t) {
    Vec3 s = t.lossyScale();
    return {BoxLimits::held(s.x, BoxLimits::kExtent), BoxLimits::held(s.y, BoxLimits::kExtent)};
}
} // namespace

Collider2D::Collider2D() : pieces_(std::make_unique<ColliderPieces>()) {}

Collider2D::~Collider2D() {
    // Runs while pieces_ still exists, so its fixtures can be destroyed; false means no exit is
    // reported. After OnDisable world_ is null and nothing is left to do.
    if (world_) world_->remove(*this, false);
}

void Collider2D::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    reshape();
}

void Collider2D::setOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    reshape();
}

Bounds2D Collider2D::bounds() {
    // Lets positions and sizes set since the last step count in the result.
    if (world_) world_->syncTransforms();
    if (!world_ || pieces_->shapes.empty()) {
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    b2AABB all{};
    for (size_t i = 0; i < pieces_->shapes.size(); ++i) {
        b2AABB box = pieces_->shapes[i].box;
        // Box2D pads polygons and edges with a thin skin; the bounds are of the shape itself.
        // A capsule's piece is rounded on purpose: its radius is part of the shape.
        const b2Shape& shape = *pieces_->shapes[i].shape;
        if (shape.GetType() != b2Shape::e_circle && shape.m_radius <= b2_polygonRadius * 1.5f) {
            box.lowerBound += b2Vec2(shape.m_radius, shape.m_radius);
            box.upperBound -= b2Vec2(shape.m_radius, shape.m_radius);
        }
        if (i == 0) all = box;
        else all.Combine(box);
    }
    return {{all.lowerBound.x, all.lowerBound.y}, {all.upperBound.x, all.upperBound.y}};
}

void Collider2D::OnEnable() {
    world_ = &gameObject().scene().system<PhysicsWorld>();
    world_->add(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->remove(*this, true);
}

// Starts at the collider's own object and goes up. A rigid body without a Box2D body is passed
// over, so one further up can still be found.
Rigidbody2D* Collider2D::findRigidbody() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* body = o->getComponent<Rigidbody2D>(); body && body->body_) return body;
    return nullptr;
}

b2Transform Collider2D::ownPose() const { return poseOf(transform()); }

b2Transform Collider2D::placeOnBody() const {
    if (&rigidbody_->gameObject() == &gameObject()) return b2Transform(b2Vec2_zero, b2Rot(0.f));
    // The inverse of the body's pose times the collider's: unrotated, a body at x 3 and a collider
    // at x 5 give a place of x 2.
    return b2MulT(poseOf(rigidbody_->transform()), poseOf(transform()));
}

bool Collider2D::placementChanged() const {
    if (scaleOf(transform()) != builtScale_) return true;
    return rigidbody_ && !near(placeOnBody(), pieces_->builtPlace);
}

void Collider2D::sync() {
    unsigned long version = transform().version();
    if (!dirty_ && version != seenVersion_) {
        seenVersion_ = version;
        // Under a rigid body, plain movement is left to followBody; only a new scale or a new
        // place on the body needs a rebuild.
        if (placementChanged()) {
            dirty_ = true;
        } else if (!rigidbody_) {
            b2Transform pose = ownPose();
            if (ownBody_) ownBody_->SetTransform(pose.p, pose.q.GetAngle());
            placeAt(pose);
        }
    }
    if (dirty_) rebuild();
}

void Collider2D::followBody() {
    if (rigidbody_) placeAt(rigidbody_->body_->GetTransform());
}

void Collider2D::placeAt(const b2Transform& xf) {
    if (same(xf, pieces_->xf)) return;
    pieces_->xf = xf;
    placePieces();
}

void Collider2D::placePieces() {
    for (size_t i = 0; i < pieces_->shapes.size(); ++i) {
        ColliderShape& s = pieces_->shapes[i];
        s.shape->ComputeAABB(&s.box, pieces_->xf, 0);
        s.core = RoundCore::of(*s.shape, pieces_->xf);
        // The first box starts the union afresh; combining it with the old one would keep the
        // previous place inside.
        if (i == 0) pieces_->box = s.box;
        else pieces_->box.Combine(s.box);
    }
}

b2Body* Collider2D::ownBody() {
    if (!ownBody_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = pieces_->xf.p;
        def.angle = pieces_->xf.q.GetAngle();
        ownBody_ = world_->world_.CreateBody(&def);
    } else {
        ownBody_->SetTransform(pieces_->xf.p, pieces_->xf.q.GetAngle());
    }
    return ownBody_;
}

// The old fixtures go first, while their pointers are still in the pieces. Both the body left and
// the body joined are flagged, as each has its mass spread worked out from its colliders' shapes.
void Collider2D::rebuild() {
    clearShapes();
    if (rigidbody_) rigidbody_->massDirty_ = true;
    rigidbody_ = findRigidbody();
    if (rigidbody_) rigidbody_->massDirty_ = true;

    const Transform& t = transform();
    builtScale_ = scaleOf(t);
    pieces_->builtPlace = rigidbody_ ? placeOnBody() : b2Transform(b2Vec2_zero, b2Rot(0.f));
    ShapeBuilder builder(pieces_->shapes, builtScale_, offset_, pieces_->builtPlace, gameObject());
    buildShapes(builder);

    // Set before ownBody is called, which reads it to place the static body.
    pieces_->xf = rigidbody_ ? rigidbody_->body_->GetTransform() : ownPose();
    // A trigger gets no body and so no fixtures; a static body left over from a solid,
    // free-standing time is destroyed below.
    b2Body* body = isTrigger_ ? nullptr : rigidbody_ ? rigidbody_->body_ : ownBody();
    if (ownBody_ && body != ownBody_) {
        world_->world_.DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    b2FixtureDef def;
    def.friction = kFriction;
    def.density = 0.f; // the rigid body sets its mass itself
    for (ColliderShape& s : pieces_->shapes) {
        s.owner = this;
        if (body) {
            def.shape = s.shape.get();
            // Box2D copies the shape, so the piece keeps its own for overlap tests.
            s.fixture = body->CreateFixture(&def);
        }
    }
    placePieces();
    seenVersion_ = t.version();
    dirty_ = false;
}

void Collider2D::clearShapes() {
    for (ColliderShape& s : pieces_->shapes)
        if (s.fixture) s.fixture->GetBody()->DestroyFixture(s.fixture);
    pieces_->shapes.clear();
}

void Collider2D::dropFixtures() {
    // DestroyBody frees these fixtures, so clearShapes must not find them at the next rebuild.
    for (ColliderShape& s : pieces_->shapes) s.fixture = nullptr;
    rigidbody_ = nullptr;
    dirty_ = true;
}

// Needs world_ still set, and clears the fixtures before destroying the static body that holds
// them.
void Collider2D::release() {
    clearShapes();
    if (ownBody_) world_->world_.DestroyBody(ownBody_);
    ownBody_ = nullptr;
    if (rigidbody_) rigidbody_->massDirty_ = true;
    rigidbody_ = nullptr;
    dirty_ = true;
}

bool Collider2D::separateFrom(const Collider2D& other) const {
    // The null check matters: two colliders without a rigid body would otherwise count as sharing
    // one.
    return &other.gameObject() == &gameObject() || (rigidbody_ && other.rigidbody_ == rigidbody_);
}

bool Collider2D::overlaps(const ColliderShape& piece) const {
    for (const ColliderShape& s : pieces_->shapes) {
        if (!b2TestOverlap(s.box, piece.box)) continue;
        // Cores are compared only when both pieces have one; other pairs go to Box2D's test, each
        // shape at its own collider's transform.
        if (s.core && piece.core ? s.core->overlaps(*piece.core)
                           : b2TestOverlap(s.shape.get(), 0, piece.shape.get(), 0, pieces_->xf, piece.owner->pieces_->xf))
            return true;
    }
    return false;
}

} // namespace eng
