#include "engine/physics/CapsuleCollider2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/ShapeBuilder.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void CapsuleCollider2D::describe(TypeBuilder<CapsuleCollider2D>& t) {
    describeCommon(t);
    t.field("size", &CapsuleCollider2D::size_).field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::setSize(Vec2 size) {
    size_ = size;
    reshape();
}

void CapsuleCollider2D::setDirection(const std::string& direction) {
    direction_ = direction;
    reshape();
}

void CapsuleCollider2D::buildShapes(ShapeBuilder& build) const {
    if (direction_ != "vertical" && direction_ != "horizontal")
        Log::write(gameObject().path() + ": capsule direction \"" + direction_ +
                   "\" is neither vertical nor horizontal; using vertical");
    build.capsule(size_, direction_ != "horizontal");
}

} // namespace eng
