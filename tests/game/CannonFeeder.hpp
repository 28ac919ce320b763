#pragma once
#include "support/Harness.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Image.hpp"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Plays a cannon level as a player who times the meter: carries one piece of ammunition at
// a time along a route to a spot above the loader, holds it there until the meter shows
// enough, and pushes it down into the loader.
class CannonFeeder {
public:
    struct Route {
        float lowRow;     // the sheltered row the piece is carried along
        float exitX;      // where the piece leaves the row, clear of the loader
        eng::Vec2 hover;  // above the loader
        float dropY;      // inside the loader
    };

    CannonFeeder(Harness& h, Route route, const eng::Image& fill) : h_(h), route_(route), fill_(fill) {}

    // Every touch fed, as input-script events, when the caller wants a script of the play.
    nlohmann::json* script = nullptr;

    // The dangers falling now: the player waits to cross until none is close to the row.
    std::function<bool()> rowThreatened = [] { return false; };

    // Feeds one piece once the meter shows a fill the player is `ready` for; false when the
    // piece was lost on the way or the level ended first.
    bool feed(eng::GameObject& ammo, const std::function<bool(float)>& ready, const std::function<bool()>& over) {
        const eng::Vec2 from = ammo.transform().position().xy();
        touch("began", from);
        h_.step();
        eng::Vec2 at = from;
        for (eng::Vec2 to : {eng::Vec2{from.x, route_.lowRow}, eng::Vec2{route_.exitX, route_.lowRow},
                             eng::Vec2{route_.exitX, route_.hover.y}, route_.hover}) {
            for (int wait = 0; rowThreatened() && wait < 60 * 3; ++wait) hold();
            glide(at, to, 4);
            at = to;
            if (over()) return false;
        }
        for (int wait = 0; !ready(fill_.fillAmount); ++wait) {
            if (over() || wait > 60 * 6) return false;
            hold();
        }
        touch("moved", {route_.hover.x, route_.dropY});
        h_.step();
        touch("ended", {route_.hover.x, route_.dropY});
        h_.step();
        return !over();
    }

    // Feeds the pieces named in `order` in turn, then (unless more are to come) lets the
    // level run until it is decided.
    void feedAll(const std::vector<const char*>& order, const std::function<bool(float)>& ready,
                 const std::function<bool()>& over, bool thenWait = true) {
        for (const char* name : order) {
            eng::GameObject* ammo = h_.find(name);
            if (!ammo || over()) break;
            feed(*ammo, ready, over);
            h_.step(20);
        }
        if (thenWait) h_.runUntil(over, 60 * 35);
    }

private:
    // The finger stays put on the piece, which hangs where it is held.
    void hold() { h_.step(); }
    void touch(const std::string& phase, eng::Vec2 at) {
        if (phase == "began") h_.press(at);
        else if (phase == "moved") h_.move(at);
        else h_.release(at);
        if (script)
            script->push_back({{"frame", eng::Time::frameCount()}, {"touch", phase}, {"world", {at.x, at.y}}});
    }
    void glide(eng::Vec2 from, eng::Vec2 to, int frames) {
        for (int i = 1; i <= frames; ++i) {
            touch("moved", from + (to - from) * (static_cast<float>(i) / frames));
            h_.step();
        }
    }

    Harness& h_;
    Route route_;
    const eng::Image& fill_;
};
