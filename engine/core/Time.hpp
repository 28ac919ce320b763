#pragma once

namespace eng {

// The game clock of one run; the engine context owns it, and the static calls read it.
struct Clock {
    float timeScale = 1.f;
    float unscaledDelta = 0.f;
    float delta = 0.f;
    double time = 0.0;
    double unscaledTime = 0.0;
    long frames = 0;
    bool inPhysicsStep = false;
    int fastForward = 1;
};

// Game time. One frame's time is the real frame time times the time scale, capped so a
// long hitch never teleports objects; a time scale of 0 stops physics steps, game-time
// waits and timers.
class Time {
public:
    // Game seconds since the last frame (the physics step inside a physics step).
    static float deltaTime();
    // Real seconds since the last frame, capped.
    static float unscaledDeltaTime();
    // Length of one physics step.
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale();
    static void setTimeScale(float scale);
    // Game seconds since the run began.
    static double time();
    // Real seconds since the run began.
    static double unscaledTime();
    // Frames started since the run began.
    static long frameCount();
    // Frames a windowed game runs for each frame it shows (1; 2 or 4 while a replay skips
    // ahead). Every frame is still a whole frame of its own, so the run stays the same.
    static int fastForward();
    static void setFastForward(int frames);
    // The longest frame time counted, in real seconds.
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;
    static constexpr float kFixedDeltaTime = 0.02f;

    // Engine side: the frame loop advances the clock and marks physics steps.
    static void beginFrame(float realSeconds);
    static void setInPhysicsStep(bool inStep);
    // The clock of the running engine; without one, a clock of the process's own.
    static void install(Clock* clock);
    // Starts the current clock afresh.
    static void reset();
};

} // namespace eng
