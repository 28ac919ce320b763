#pragma once

namespace eng {

// Holds a windowed game to a frame rate: each frame has a deadline one period after the
// previous one, and the loop sleeps until it. A frame that ran late starts the count
// afresh instead of rushing the following frames to catch up.
class FramePacer {
public:
    // The rate a windowed game runs at: the display's refresh (60 when it is not known),
    // lowered to `qualityCap` when the quality level caps it (0: no cap).
    static int framesPerSecond(int displayRefresh, int qualityCap);

    // Seconds to sleep before the next frame, for a frame that ends at `now` (seconds on
    // any steady clock) in a game running at `framesPerSecond` (it may change between frames).
    double waitAfterFrame(double now, int framesPerSecond);

private:
    double deadline_ = -1.0;
};

} // namespace eng
