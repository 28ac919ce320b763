// The web build's Box2D reads no clock in a step: a busy world's step profile stays zero.
// Built beside the web game and run under Node.js by scripts/test; exits 1 when it does not.
#include "support/BusyBox2dWorld.hpp"

#include <cstdio>

int main() {
    const physics_check::BusyWorldRun run = physics_check::stepBusyBox2dWorld();
    if (!run.fell) {
        std::puts("box2d-timer-check: the world did not step");
        return 1;
    }
    for (const std::string& part : run.timedParts) std::printf("box2d-timer-check: Box2D timed its %s\n", part.c_str());
    if (!run.timedParts.empty()) return 1;
    std::puts("box2d-timer-check: a step reads no clock");
    return 0;
}
