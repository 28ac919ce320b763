#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Wanders inside a box: heads for a random point, and on arrival picks the next one. Other
// behaviours hold it still while a goo is touched or pulled.
class RandomPatrol : public eng::Component {
public:
    float minX = 0.f;
    float maxX = 0.f;
    float minY = 0.f;
    float maxY = 0.f;
    eng::Vec3 targetPosition;
    float speed = 1.f;
    bool StopMoving = false;

    static void describe(eng::TypeBuilder<RandomPatrol>& t);

    void Start() override;
    void FixedUpdate() override;

    // A point drawn uniformly in the box, at the object's own depth.
    eng::Vec3 GetRandomPoosition() const;
    // True freezes the patrol where it is; false lets it go on to the same target.
    void setStopMoving(bool status);
};

} // namespace game
