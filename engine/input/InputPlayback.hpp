#pragma once

namespace eng {

// A line of play that feeds the game's touches while it plays (a replay): at the start of
// each frame, before the frame's touches are known, it feeds that frame's presses, moves
// and lifts through Input's feeding calls.
class InputPlayback {
public:
    virtual ~InputPlayback() = default;
    virtual void feedFrame() = 0;
};

} // namespace eng
