#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// A short shake of the main camera: a loss, a boss's death. It runs on real time, so a
// slowed game still shakes at full pace, puts the camera back where it was, and does
// nothing for a player who asked for reduced motion (or reduced quality).
class ScreenShake : public eng::Component {
public:
    float strength = 0.2f; // world units at the start, fading to nothing
    float duration = 0.35f;

    static void describe(eng::TypeBuilder<ScreenShake>& t);

    // Shakes the main camera of the running scene, when there is one.
    static void shakeCamera(float strength, float duration);

    void Update() override;

private:
    eng::Vec3 rest_{};
    float elapsed_ = 0.f;
    bool started_ = false;
};

} // namespace game
