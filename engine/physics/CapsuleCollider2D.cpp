#include "engine/physics/CapsuleCollider2D.hpp"

#include "engine/physics/ShapeBuilder.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void CapsuleCollider2D::describe(TypeBuilder<CapsuleCollider2D>& t) {
    describeCommon(t);
    t.field("size", &CapsuleCollider2D::size_, kSizeRange).field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::setSize(Vec2 size) {
    size_ = size;
    reshape();
}

void CapsuleCollider2D::setDirection(CapsuleDirection direction) {
    direction_ = direction;
    reshape();
}

void CapsuleCollider2D::buildShapes(ShapeBuilder& build) const {
    // The flag says which side is the diameter: 0.5 by 1 standing up is 0.5 thick.
    build.capsule(size_, direction_ == CapsuleDirection::Vertical);
}

} // namespace eng
