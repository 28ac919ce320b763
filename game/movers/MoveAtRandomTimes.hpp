#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Wanders inside a box with rests: goes straight to a random point, waits there a whole
// number of seconds (0 to 3, drawn with that point), then heads for the next.
class MoveAtRandomTimes : public eng::Component {
public:
    float minX = 0.f;
    float maxX = 0.f;
    float minY = 0.f;
    float maxY = 0.f;
    float speed = 1.f;
    eng::Vec3 targetPosition;
    float timeBtweenMovments = 0.f;

    static void describe(eng::TypeBuilder<MoveAtRandomTimes>& t);

    void Start() override;
    void FixedUpdate() override;

    // A point drawn uniformly in the box, at the object's own depth.
    eng::Vec3 GetRandomPoosition() const;
};

} // namespace game
