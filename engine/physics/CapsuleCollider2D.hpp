#pragma once
#include "engine/physics/Collider2D.hpp"

namespace eng {

enum class CapsuleDirection { Vertical, Horizontal };

// A pill inside the box `size` (after the object's scale): two half circles joined by a
// straight part, standing up (vertical: the width is the diameter) or lying down
// (horizontal: the height is the diameter). When the length is no more than the
// diameter it is one circle.
class CapsuleCollider2D : public Collider2D {
public:
    static void describe(TypeBuilder<CapsuleCollider2D>& t);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction);

protected:
    void buildShapes(ShapeBuilder& build) const override;

private:
    Vec2 size_{0.5f, 1.f};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

} // namespace eng

template <>
struct eng::EnumNames<eng::CapsuleDirection> {
    static constexpr const char* names[] = {"vertical", "horizontal"};
};
