#pragma once
#include <optional>
#include <string>

namespace eng {

// The shape of the motion between two keyframes.
enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, Back };

// Maps a share of a segment (0..1) to a share of the change; Back overshoots past 1.
float ease(Easing easing, float t);
// "linear", "easeIn", "easeOut", "easeInOut", "back"; nothing for another name.
std::optional<Easing> easingNamed(const std::string& name);

} // namespace eng
