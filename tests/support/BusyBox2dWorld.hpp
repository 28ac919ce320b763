#pragma once
#include <string>
#include <vector>

namespace physics_check {

// Steps a Box2D world of 200 falling balls for a second of play, as the game's physics
// does. `fell` tells that it really stepped; `timedParts` names each part of Box2D's step
// profile that read a clock (none, when the step timer is the quiet one).
struct BusyWorldRun {
    bool fell = false;
    std::vector<std::string> timedParts;
};
BusyWorldRun stepBusyBox2dWorld();

} // namespace physics_check
