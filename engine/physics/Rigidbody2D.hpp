#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

class b2Body;
class b2World;

namespace eng {

class PhysicsWorld;

// Dynamic: gravity, forces and contacts move it. Kinematic: only its velocity and its
// transform move it; contacts do not. Static: it stays where it is put.
enum class BodyType { Dynamic, Kinematic, Static };

// A body moved by Box2D. Its colliders are those on its object and its children (the
// nearest rigid body up the hierarchy owns a collider). Its mass is exactly the designer's
// `mass`, whatever the area of its shapes. The body is placed at the object's world
// position and z angle when it wakes, and each physics step writes its position and angle
// back to the transform; setting the transform's position moves the body there.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    static void describe(TypeBuilder<Rigidbody2D>& t);

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // A force for the next physics step only: the speed gained is force × step ÷ mass.
    void addForce(Vec2 force);
    // A change of momentum at once: the speed gained is impulse ÷ mass.
    void addImpulse(Vec2 impulse);
    Vec2 position() const;
    // Moves the body and its transform at once.
    void setPosition(Vec2 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    void createBody(b2World& world);
    void pushTransform();
    void applyStepForce();
    void writeBack();
    void noteSynced();

    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1.f;
    float gravityScale_ = 1.f;
    float linearDamping_ = 0.f;
    float angularDamping_ = 0.05f;
    bool fixedRotation_ = false;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;       // exists while the component is enabled on an active object
    Vec2 velocity_{};              // kept while there is no body
    float angularVelocity_ = 0.f;
    Vec2 stepForce_{};
    unsigned long syncedVersion_ = 0; // the transform's version when body and transform last agreed
    // The body's place and angle (sine, cosine) when body and transform last agreed.
    Vec2 syncedPosition_{};
    Vec2 syncedRotation_{0.f, 1.f};
    bool massDirty_ = true;
};

} // namespace eng

template <>
struct eng::EnumNames<eng::BodyType> {
    static constexpr const char* names[] = {"dynamic", "kinematic", "static"};
};
