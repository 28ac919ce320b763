#pragma once
#include "engine/core/Vec3.hpp"

#include <array>
#include <string>
#include <vector>

namespace eng {

class GameObject;

// Position, rotation (Euler angles in degrees) and scale of an object, relative to its
// parent. Drawing and 2D physics use the z angle; x and y angles are kept for completeness.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // The parent's transform, or nullptr at the scene root.
    Transform* parent() const;
    // Direct children in order.
    std::vector<Transform*> children() const;
    int childCount() const;
    Transform* child(int index) const;
    // The direct child with this name, or a path of names separated by '/'.
    Transform* find(const std::string& path) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; changed(); }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; changed(); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; changed(); }

    // World position.
    Vec3 position() const;
    void setPosition(Vec3 p);
    // World z angle in degrees (the sum of the z angles up the hierarchy).
    float rotationZ() const;
    void setRotationZ(float degrees);
    // World Euler angles; exact for the z-only rotations the game uses.
    Vec3 eulerAngles() const;
    void setEulerAngles(Vec3 e);
    // The product of the scales up the hierarchy.
    Vec3 lossyScale() const;

    // Adds to the local Euler angles.
    void rotate(Vec3 degrees) { setLocalEulerAngles(localEuler_ + degrees); }
    // Moves by a world offset.
    void translate(Vec3 offset) { setPosition(position() + offset); }

    // Maps a local point to world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // Unit vectors of the object's own axes in world space.
    Vec3 right() const;
    Vec3 up() const;
    // The way the object faces (its own +z axis), from every Euler angle up the hierarchy;
    // (0, 0, 1) for the z-only rotations the game uses.
    Vec3 forward() const;

    // A counter that rises whenever this transform or an ancestor moves; caches compare it.
    unsigned long version() const;

private:
    friend class GameObject; // tells it when the object moves in the tree

    using Matrix = std::array<float, 12>; // 3x4 affine, row-major
    // What mapping world points back needs, worked out once a world matrix: the cofactors of
    // its 3x3 part and one over its determinant. A degenerate one (scale 0) maps to the origin.
    struct Inverse {
        std::array<float, 9> cofactors{};
        float scale = 0.f;
        bool degenerate = true;
    };
    Matrix localMatrix() const;
    const Matrix& worldMatrix() const;
    const Inverse& worldInverse() const;
    void changed();
    // Drops the kept world matrix of this transform and every descendant.
    void forgetWorld();

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1.f, 1.f, 1.f};
    unsigned long version_ = 0;
    // The world matrix, kept from one change to the next: a known matrix always has a known
    // parent matrix, so forgetting stops at the first transform already forgotten.
    mutable Matrix world_{};
    mutable bool worldKnown_ = false;
    mutable Inverse inverse_;
    mutable bool inverseKnown_ = false; // never without the world matrix
};

} // namespace eng
