#pragma once
#include "engine/core/Vec2.hpp"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace eng {
class GameObject;
class Scene;
} // namespace eng

namespace bot {

// What a player sees of a level on one frame: their own goo, every piece that kills a goo
// on contact with where it is heading, and the places the level makes dangerous (the
// columns under the droppers and the bombers, the rails of patrolling goo, the circles of orbiting blades,
// the boxes that wanderers roam, the ways lurkers have marked, the portals that throw goo out), and the cannons' loaders
// with their meters and the ammunition lying ready; the black hole and the lasers that hurt
// it; the goo a finger does not drag (stuck ones, one that halts and swells while a finger is
// down, ones that run to a sliding finger) and whether a finger draws here. Like a person, it
// takes a moment to notice a new piece: a threat counts from a reaction time after it is
// first drawn.
class Sight {
public:
    struct Goo {
        eng::Vec2 at;
        float radius = 0.f;
        float runSpeed = 0.f; // a goo that runs to a sliding finger instead of being dragged
    };
    struct Walker {
        eng::Vec2 at;
        float radius = 0.f;
        bool dazed = false; // its face shows it is confused
    };
    struct Threat {
        eng::Vec2 at;
        eng::Vec2 velocity;
        eng::Vec2 acceleration;
        float radius = 0.f;
        // Where it will be `t` seconds on, if it keeps to its course.
        eng::Vec2 after(float t) const { return at + velocity * t + acceleration * (0.5f * t * t); }
    };
    struct Segment {
        eng::Vec2 a, b;
    };
    struct Dash {
        Segment way;
        float radius = 0.f; // the lurker's
    };
    struct Ring {
        eng::Vec2 centre;
        float radius = 0.f;
    };
    struct Box {
        eng::Vec2 min, max;
    };
    struct Loader {
        eng::Vec2 at;
        float power = 0.f; // what its meter shows now, 0 to 1
    };
    // A laser cannon: the loader a goo is carried into, and the range its beam sweeps.
    struct Laser {
        eng::Vec2 loader;
        Box range;
    };

    static constexpr float kReaction = 0.3f; // seconds

    // Looks at the scene after a frame of `seconds`; motion comes from the frames seen before.
    void look(eng::Scene& scene, float seconds);

    std::vector<Goo> goo;
    std::vector<Walker> walkers; // zombie goo, which a tap dazes
    std::vector<Threat> threats;
    std::vector<eng::Vec2> columns; // an emitter's muzzle, firing downwards
    // The muzzles' way along a roaming dropper's track, end to end: it can fire from anywhere on it.
    std::vector<Segment> droppingTracks;
    std::vector<Segment> rails;
    std::vector<Segment> lanes; // a shooting jelly's aim: from its muzzle through its mark and on
    // A lurker's way, from where it is to the mark of its next spot, once the mark is noticed.
    std::vector<Dash> dashes;
    std::vector<Ring> rings;
    std::vector<Box> boxes;
    std::vector<eng::Vec2> portals;
    std::vector<Loader> loaders;
    std::vector<eng::Vec2> ammunition; // pieces a cannon's loader takes, lying still
    std::vector<Laser> lasers;
    std::optional<Threat> hole; // the black hole, once noticed: it swallows the goo it touches
    std::vector<Threat> targets; // what a laser's beam bursts, once noticed; harmless to touch
    std::vector<Goo> stuck;     // goo that stay where they are, each one a threat to the others
    std::optional<Threat> sweller; // the goo that halts while a finger is down, with its course
    bool draws = false;         // a touch lays a stroke that falling pieces rest on

private:
    struct Track {
        eng::Vec2 at, velocity;
        float firstSeen = 0.f; // on the sight's own clock
    };
    // The threat a piece is, and whether it has been in view long enough to be noticed.
    std::pair<Threat, bool> follow(const eng::GameObject* piece, eng::Vec2 at, float radius, float seconds,
                                   std::map<const eng::GameObject*, Track>& next) const;
    void lookAtZones(eng::Scene& scene);
    // The lurkers' marks, each noticed a reaction time after it shows.
    void lookAtDashes(eng::Scene& scene, std::map<const eng::GameObject*, Track>& next);

    // Keyed by identity only, never followed: a piece that has gone simply drops out.
    std::map<const eng::GameObject*, Track> tracks_;
    float clock_ = 0.f; // seconds looked so far
};

} // namespace bot
