/*
 * Samples a track by finding the two keys around a time and easing between them.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>

namespace eng {

AnimatedValue AnimationTrack::sample(float time) const {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The guards above leave a time strictly inside the track, so both next and the key before it
    // exist.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& to = *next;
    const Keyframe& from = *(next - 1);
    float span = to.time - from.time;
    // Between linear keys at 1 and 3, time 1.5 gives t = 0.25.
    float t = span > 0.f ? ease(to.easing, (time - from.time) / span) : 1.f;
    AnimatedValue out{};
    for (int i = 0; i < components; ++i) out[i] = from.value[i] + (to.value[i] - from.value[i]) * t;
    return out;
}

} // namespace eng
