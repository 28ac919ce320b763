#pragma once
#include "engine/physics/Collider2D.hpp"

namespace eng {

// A circle around the offset; its radius grows with the larger scale factor of the object.
class CircleCollider2D : public Collider2D {
public:
    static void describe(TypeBuilder<CircleCollider2D>& t);

    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShapes(ShapeBuilder& build) const override;

private:
    float radius_ = 0.5f;
};

} // namespace eng
