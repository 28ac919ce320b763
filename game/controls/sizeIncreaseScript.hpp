#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// A goo that swells by itself in the last second of every period, each time closing a
// little of the gap to a fixed target size that it never passes.
class sizeIncreaseScript : public eng::Component {
public:
    float sizeIncrease = 0.f;
    float timeBtweenSizeIncrease = 5.f;
    float timeCounter = 0.f;
    eng::Vec3 sizeIncVector;
    eng::Vec3 newScale;

    static void describe(eng::TypeBuilder<sizeIncreaseScript>& t);

    void Start() override;
    void FixedUpdate() override;
};

} // namespace game
