#pragma once
#include "engine/anim/Easing.hpp"
#include "engine/reflect/Argument.hpp"

#include <array>
#include <string>
#include <vector>

namespace eng {

// What a track of a clip drives on its object.
enum class AnimatedProperty {
    Position,         // local position, Vec3
    AnchoredPosition, // an interface rectangle's anchored position, Vec2
    Scale,            // local scale
    Rotation,         // local z angle, degrees
    Color,            // the tint of the object's Tintable component
    Alpha,            // the alpha of that tint alone
    Active,           // the object's active flag, switched when the clip passes a key
};

// Up to four numbers; a track uses as many as its property and its keys give.
using AnimatedValue = std::array<float, 4>;

struct Keyframe {
    float time = 0.f;
    AnimatedValue value{};
    // The shape of the motion from the previous key to this one.
    Easing easing = Easing::Linear;
};

// One property of one object (the animator's own, or a child by path) over time.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    // How many of the value's numbers the keys set; the others keep the object's value.
    int components = 1;
    // Values offset (positions, angles) or multiply (scale, colour, alpha) the value the
    // object had when the animator first touched it, so one clip suits many objects.
    bool relative = false;
    std::vector<Keyframe> keys; // in time order, at least one

    // The tweened value at a time of the clip; the first and last keys hold outside them.
    AnimatedValue sample(float time) const;
};

// Something that happens when playback passes a moment of the clip: an operation called on
// the animator's object, or an object switched on or off by an "active" track.
struct ClipMoment {
    float time = 0.f;
    std::string operation; // empty for an activation
    Argument argument;
    int track = -1;        // the "active" track, for an activation
    bool active = false;
};

// A timeline: its length, its tracks and its moments (in time order).
struct AnimationClip {
    std::string name;
    float duration = 0.f;
    std::vector<AnimationTrack> tracks;
    std::vector<ClipMoment> moments;
};

} // namespace eng
