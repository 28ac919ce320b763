#include "engine/physics/Rigidbody2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxLimits.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/reflect/TypeBuilder.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <numbers>

namespace eng {

void Rigidbody2D::describe(TypeBuilder<Rigidbody2D>& t) {
    t.field("bodyType", &Rigidbody2D::bodyType_)
        .field("mass", &Rigidbody2D::mass_, {0.001, 10000.0})
        .field("gravityScale", &Rigidbody2D::gravityScale_, {-100.0, 100.0})
        .field("linearDamping", &Rigidbody2D::linearDamping_, {0.0, 1000.0})
        .field("angularDamping", &Rigidbody2D::angularDamping_, {0.0, 1000.0})
        .field("fixedRotation", &Rigidbody2D::fixedRotation_);
}

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

b2Vec2 toBox(Vec2 v) { return {v.x, v.y}; }
b2Vec2 place(Vec2 v) { return BoxLimits::held(toBox(v), BoxLimits::kExtent); }
b2Vec2 speed(Vec2 v) { return BoxLimits::held(toBox(v), BoxLimits::kSpeed); }
b2Vec2 push(Vec2 v) { return BoxLimits::held(toBox(v), BoxLimits::kForce); }
float angle(float degrees) { return BoxLimits::held(degrees, 1.0e6f) * kDegToRad; }
Vec2 fromBox(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType boxType(BodyType type) {
    switch (type) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}
} // namespace

// OnDisable clears world_, so a component that was already disabled is not removed a second time.
Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->remove(*this);
}

void Rigidbody2D::OnEnable() {
    world_ = &gameObject().scene().system<PhysicsWorld>();
    world_->add(*this);
}

void Rigidbody2D::OnDisable() {
    if (!world_) return;
    // Both velocities are read before remove, because the getters take them from the body while
    // body_ is set; createBody hands them to the next body.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    stepForce_ = {};
    world_->remove(*this);
    world_ = nullptr;
}

void Rigidbody2D::createBody(b2World& world) {
    b2BodyDef def;
    def.type = boxType(bodyType_);
    def.position = place(transform().position().xy());
    def.angle = angle(transform().rotationZ());
    def.linearVelocity = speed(velocity_);
    def.angularVelocity = angle(BoxLimits::held(angularVelocity_, BoxLimits::kSpeed));
    def.linearDamping = BoxLimits::heldPositive(linearDamping_, BoxLimits::kFactor);
    def.angularDamping = BoxLimits::heldPositive(angularDamping_, BoxLimits::kFactor);
    def.gravityScale = BoxLimits::held(gravityScale_, BoxLimits::kFactor);
    def.fixedRotation = fixedRotation_;
    body_ = world.CreateBody(&def);
    noteSynced();
}

// Needs body_ set, and must follow the last write to either side: otherwise the component's own
// write to the transform would look like an outside move to pushTransform. Place and angle are
// taken from the body, so writeBack can compare them exactly, with no rounding from degrees.
void Rigidbody2D::noteSynced() {
    syncedVersion_ = transform().version();
    const b2Transform& xf = body_->GetTransform();
    syncedPosition_ = fromBox(xf.p);
    syncedRotation_ = {xf.q.s, xf.q.c};
}

void Rigidbody2D::setBodyType(BodyType type) {
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(boxType(bodyType_));
    massDirty_ = true; // Box2D reset the mass from the (massless) fixtures
}

void Rigidbody2D::setMass(float mass) {
    mass_ = mass;
    if (world_) world_->applyMass(*this);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(BoxLimits::held(scale, BoxLimits::kFactor));
    body_->SetAwake(true);
}

Vec2 Rigidbody2D::velocity() const { return body_ ? fromBox(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (!body_) {
        velocity_ = velocity;
        return;
    }
    body_->SetLinearVelocity(speed(velocity));
    body_->SetAwake(true);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / kDegToRad : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!body_) {
        angularVelocity_ = degreesPerSecond;
        return;
    }
    body_->SetAngularVelocity(angle(BoxLimits::held(degreesPerSecond, BoxLimits::kSpeed)));
    body_->SetAwake(true);
}

// Forces add up until the next step: (3, 0) and then (2, 0) reach the body as (5, 0).
void Rigidbody2D::addForce(Vec2 force) { stepForce_ += force; }

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (body_) body_->ApplyLinearImpulseToCenter(push(impulse), true);
    else if (bodyType_ == BodyType::Dynamic && mass_ > 0.f) velocity_ += impulse / mass_;
}

Vec2 Rigidbody2D::position() const { return body_ ? fromBox(body_->GetPosition()) : transform().position().xy(); }

void Rigidbody2D::setPosition(Vec2 position) {
    Transform& t = transform();
    t.setPosition({position, t.position().z});
    if (!body_) return;
    body_->SetTransform(place(position), body_->GetAngle());
    body_->SetAwake(true);
    noteSynced();
}

void Rigidbody2D::pushTransform() {
    const Transform& t = transform();
    if (t.version() == syncedVersion_) return;
    body_->SetTransform(place(t.position().xy()), angle(t.rotationZ()));
    body_->SetAwake(true);
    noteSynced();
}

void Rigidbody2D::applyStepForce() {
    if (stepForce_ == Vec2{}) return;
    body_->ApplyForceToCenter(push(stepForce_), true);
    stepForce_ = {};
}

void Rigidbody2D::writeBack() {
    const b2Transform& xf = body_->GetTransform();
    const bool moved = fromBox(xf.p) != syncedPosition_;
    const bool turned = Vec2{xf.q.s, xf.q.c} != syncedRotation_;
    // A body that did not move leaves the transform and its version untouched.
    if (!moved && !turned) return;
    Transform& t = transform();
    t.setPosition({xf.p.x, xf.p.y, t.position().z});
    // The angle is written only after a real turn, so a body that merely slides does not pick up
    // rounding from the conversion to degrees.
    if (turned) t.setRotationZ(body_->GetAngle() / kDegToRad);
    noteSynced();
}

} // namespace eng
