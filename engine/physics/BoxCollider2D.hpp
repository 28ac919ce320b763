#pragma once
#include "engine/physics/Collider2D.hpp"

namespace eng {

// A box centred on the offset, its sides along the object's own axes.
class BoxCollider2D : public Collider2D {
public:
    static void describe(TypeBuilder<BoxCollider2D>& t);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void buildShapes(ShapeBuilder& build) const override;

private:
    Vec2 size_{1.f, 1.f};
};

} // namespace eng
