/*
 * Shapes the motion between two keyframes with a straight line or cubic curves, and finds a curve
 * by its name. Each curve runs from 0 at t = 0 to 1 at t = 1.
 */
#include "engine/anim/Easing.hpp"

namespace eng {

float ease(Easing easing, float t) {
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::EaseIn: return t * t * t;
    case Easing::EaseOut: {
        float u = 1.f - t;
        return 1.f - u * u * u;
    }
    case Easing::EaseInOut: return t * t * (3.f - 2.f * t);
    case Easing::Back: {
        // Runs about 10% past the target, then settles on it: a springy arrival.
        constexpr float kOvershoot = 1.70158f;
        float u = t - 1.f;
        // At t = 0, u is -1 and the terms cancel to 0; the peak of about 1.1 comes near t = 0.58.
        return 1.f + (kOvershoot + 1.f) * u * u * u + kOvershoot * u * u;
    }
    }
    return t;
}

std::optional<Easing> easingNamed(const std::string& name) {
    if (name == "linear") return Easing::Linear;
    if (name == "easeIn") return Easing::EaseIn;
    if (name == "easeOut") return Easing::EaseOut;
    if (name == "easeInOut") return Easing::EaseInOut;
    if (name == "back") return Easing::Back;
    return std::nullopt;
}

} // namespace eng
