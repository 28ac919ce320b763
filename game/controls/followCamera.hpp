#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Keeps its object under the pointer (the finger on a touch screen), ten units in front of
// the camera.
class followCamera : public eng::Component {
public:
    static void describe(eng::TypeBuilder<followCamera>& t);

    void Update() override;
};

} // namespace game
