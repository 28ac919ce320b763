#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/physics/Bounds2D.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "engine/reflect/ValueType.hpp"

#include <cstdint>
#include <memory>

class b2Body;
struct b2Transform;

namespace eng {

struct ColliderPieces;
struct ColliderShape;
class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;

// The shape of an object for physics. A solid collider collides through Box2D; a trigger
// (isTrigger) passes through everything and reports, through OnTriggerEnter2D and
// OnTriggerExit2D, every other collider it begins or stops overlapping. The collider moves
// with the nearest rigid body on its object or a parent (several colliders under one body
// make one compound body); without one it simply follows its transform, so an object moved
// by setting its position still collides and reports contacts. Shapes grow with the
// object's scale and are rebuilt when the scale or a size field changes.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Where the shape sits in the object's own units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // The world box around the shape; an empty box at the object's position while the
    // collider takes no part in physics (disabled, inactive, or without a shape).
    Bounds2D bounds();
    // The rigid body this collider moves with, or nullptr.
    Rigidbody2D* attachedRigidbody() const { return dirty_ ? findRigidbody() : rigidbody_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Adds the collider's pieces in its own units; the builder applies offset and scale.
    virtual void buildShapes(ShapeBuilder& build) const = 0;
    // A size field changed: the shape is rebuilt before physics next looks at it.
    void reshape() { dirty_ = true; }
    // The fields every collider shares, for the derived classes' `describe`.
    template <class T>
    static void describeCommon(TypeBuilder<T>& t) {
        t.field("isTrigger", &Collider2D::isTrigger_).field("offset", &Collider2D::offset_, kPlaceRange);
    }
    // Sizes and places of a collider's shape, in its object's units: a level is a few dozen
    // units across, and nothing larger reaches the physics.
    static constexpr NumberRange kSizeRange{0.0, 1000.0};
    static constexpr NumberRange kPlaceRange{-1000.0, 1000.0};

private:
    friend class PhysicsWorld;

    // Brings the shape to the transform: rebuilt when its size or scale changed, moved when
    // the collider follows its transform.
    void sync();
    // Moves the shape to where its body is now.
    void followBody();
    void rebuild();
    // Leaves Box2D entirely.
    void release();
    // The body is about to go: its fixtures go with it.
    void dropFixtures();
    void clearShapes();
    void placeAt(const b2Transform& xf);
    // Boxes and round cores of the pieces at the collider's place.
    void placePieces();
    bool placementChanged() const;
    b2Transform ownPose() const;
    b2Transform placeOnBody() const;
    Rigidbody2D* findRigidbody() const;
    b2Body* ownBody();
    // Two colliders of one object or one body never touch each other.
    bool separateFrom(const Collider2D& other) const;
    // True when one of this collider's pieces overlaps `piece` of another collider.
    bool overlaps(const ColliderShape& piece) const;

    bool isTrigger_ = false;
    Vec2 offset_{};

    PhysicsWorld* world_ = nullptr; // set while the collider takes part in physics
    std::uint32_t serial_ = 0;      // order of joining, for the pair keys
    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;     // a solid collider without a rigid body rides on this
    std::unique_ptr<ColliderPieces> pieces_;
    Vec2 builtScale_;
    unsigned long seenVersion_ = 0;
    bool dirty_ = true;
};

} // namespace eng
