#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class RectTransform;
}

namespace game {

// A loading wheel: turns its own interface rectangle at a steady speed.
class LoadingCircle : public eng::Component {
public:
    eng::Handle<eng::RectTransform> rectComponent;
    // Degrees per second, anticlockwise.
    float rotateSpeed = 200.f;

    static void describe(eng::TypeBuilder<LoadingCircle>& t);

    void Start() override;
    void Update() override;
};

} // namespace game
