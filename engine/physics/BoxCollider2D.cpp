#include "engine/physics/BoxCollider2D.hpp"

#include "engine/physics/ShapeBuilder.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace eng {

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    describeCommon(t);
    t.field("size", &BoxCollider2D::size_, kSizeRange);
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    reshape();
}

void BoxCollider2D::buildShapes(ShapeBuilder& build) const { build.box({}, size_); }

} // namespace eng
