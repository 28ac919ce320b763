#pragma once
#include "engine/core/Component.hpp"

namespace game {

// A rising overlay: drifts up its own axis at 60 units per second for as long as it lives.
class Overlay : public eng::Component {
public:
    static constexpr float kRiseSpeed = 60.f;

    void Update() override;
};

} // namespace game
