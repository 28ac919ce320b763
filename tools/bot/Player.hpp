#pragma once
#include "Sight.hpp"

#include <optional>

namespace bot {

// How a player weighs a level: how far ahead they watch, how close they let a threat come,
// whether they leave a dropper's column before anything falls, and how much they prefer a
// short drag to a far, quiet spot, and how far is far enough.
struct Style {
    float lookAhead = 0.85f; // seconds
    float margin = 0.4f;    // world units of room kept between a goo and a threat
    bool leaveColumns = true;
    float preferNear = 0.6f;
    float spotLookAhead = 2.5f; // seconds a new spot must stay clear
    float clearEnough = 4.f;    // room beyond which a spot is no better (far spots outrun chasers)
    float feedAt = 0.95f;       // the loader meter's reading at which a cannon is fed
    float laserUntil = 1.3f;    // how far into a beam's live time the black hole is aimed for
    bool keepRoofs = true;      // on drawing levels, redraw each roof as soon as it fades
    float crossWithin = 0.6f;   // a goo held short of a column crosses this soon after a piece fell through
    float holdAhead = 0.5f;     // seconds of its walk ahead that a held goo is looked after for
};

// A player who, each frame, finds the goo most in danger and drags it to the quietest spot
// it can reach without crossing another goo or a threat.
class Player {
public:
    struct Drag {
        eng::Vec2 from, to;
        float runSpeed = 0.f; // a goo that runs to the finger is led there, not dragged
    };

    explicit Player(Style style) : style_(style) {}

    // The drag to make now, if any goo needs one.
    std::optional<Drag> decide(const Sight& sight) const;

private:
    // Seconds until a threat reaches the goo at `at` (within the look-ahead), else nothing.
    std::optional<float> dangerIn(const Sight& sight, eng::Vec2 at, float radius, float horizon) const;
    // Whether a goo at `at` hangs close below the track of a roaming dropper.
    bool underDroppingTrack(const Sight& sight, eng::Vec2 at) const;
    bool inColumn(const Sight& sight, eng::Vec2 at) const;
    // On the way a lurker has marked for its next dash.
    bool onDashWay(const Sight& sight, eng::Vec2 at, float radius) const;
    // How far to the side of the nearest muzzle, up to a column's width.
    float offMuzzle(const Sight& sight, eng::Vec2 at) const;
    // On the line a shooting jelly has aimed at.
    bool inLane(const Sight& sight, eng::Vec2 at) const;
    float roomBetween(const Sight::Goo& a, const Sight::Goo& b) const;
    // Whether another goo has come too near the goo `moving` standing at `at`.
    bool crowded(const Sight& sight, size_t moving, eng::Vec2 at) const;
    // Where a portal's goo land.
    bool nearPortal(const Sight& sight, eng::Vec2 at) const;
    // How good `spot` is for the goo `moving`; nothing when it is no place for a goo.
    std::optional<float> worth(const Sight& sight, size_t moving, eng::Vec2 spot) const;
    bool clearWay(const Sight& sight, size_t moving, eng::Vec2 to) const;
    bool meetsOnTheWay(const Sight& sight, size_t moving, eng::Vec2 to) const;
    std::optional<eng::Vec2> bestSpot(const Sight& sight, size_t moving) const;

    Style style_;
};

} // namespace bot
