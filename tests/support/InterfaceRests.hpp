#pragma once
#include "engine/render/RenderContext.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class Engine;
}

// Watches a level being played for a goo that rests under its interface: the level label,
// the clock, the moves label, the pause button and the banner shown while paused, where the
// level's own canvas and banner put them on the running screen. A goo rests there when at
// least a tenth of it stays hidden for a second or more without moving further than a small
// wander from where it stopped. Fed once a frame while the level is in play.
class InterfaceRests {
public:
    static constexpr int kRestFrames = 60;
    // How far a resting goo may sway (its wobble, a drag that barely moves), in world units.
    static constexpr float kWander = 0.3f;
    // The part of a goo's box that must be covered for it to count as hidden.
    static constexpr float kHiddenPart = 0.1f;

    // The covered rectangles of the level now on screen in `engine`; throws
    // std::runtime_error when the level has no such interface.
    explicit InterfaceRests(eng::Engine& engine);

    // Looks at every goo on this frame, numbered `frame` for the report.
    void watch(long frame);
    // The first rest found, as "a goo rested under the clock at (x, y) from frame A to B".
    const std::optional<std::string>& firstRest() const { return firstRest_; }

private:
    struct Covered {
        std::string name;
        eng::ScreenRect rect;
    };
    struct Stay {
        eng::Vec2 from;
        long since;
        std::string under;
    };

    // The interface piece hiding a tenth of `box` or more, if any.
    const Covered* hiding(const eng::ScreenRect& box) const;

    eng::Engine& engine_;
    std::vector<Covered> covered_;
    std::map<long, Stay> stays_; // by the goo's instance
    std::optional<std::string> firstRest_;
};
