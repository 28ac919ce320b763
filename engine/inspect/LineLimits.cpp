#include "engine/inspect/LineLimits.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

namespace eng {
namespace {
using Kind = ScriptAction::Kind;
using Space = ScriptAction::Space;

// Scripts store points as decimals: a finger exactly at a limit may read a hair beyond it.
constexpr float kSlack = 1e-3f;

// One finger while it is down: where it is, and the path it has taken since the end of
// the frame before its newest event, so that several events on one frame count together.
struct Finger {
    bool down = false;
    bool placed = false; // a click's point is the element's, which a script does not hold
    Vec2 at;
    float path = 0.f;
    long atFrame = 0, beforeFrame = 0;
};
} // namespace

std::string LineLimits::Break::describe() const {
    char text[160];
    switch (limit) {
    case Limit::FingerSpeed:
        std::snprintf(text, sizeof text, "frame %ld: finger %d moves %.1f units a second, faster than %.0f", frame,
                      finger, measured, kFastestFinger);
        break;
    case Limit::GapAfterLift:
        std::snprintf(text, sizeof text, "frame %ld: finger %d touches %.3f s after the last lift, sooner than %.1f s",
                      frame, finger, measured, kShortestGap);
        break;
    case Limit::FingersAtOnce:
        std::snprintf(text, sizeof text, "frame %ld: finger %d goes down with %.0f fingers down already", frame, finger,
                      measured);
        break;
    }
    return text;
}

Vec2 LineLimits::toPlayArea(const ScriptAction& action) const {
    if (action.space != Space::Screen) return action.point;
    const float unitsPerPixel = 2.f * view_.halfHeight / view_.screen.y;
    return (action.point - view_.screen * 0.5f) * unitsPerPixel;
}

std::optional<LineLimits::Break> LineLimits::firstBreak(const InputScript& script) const {
    std::map<int, Finger> fingers;
    int down = 0;
    std::optional<long> lastLift;
    for (const ScriptAction& a : script.actions()) {
        const bool press = a.kind == Kind::Press || a.kind == Kind::ClickPress;
        const bool lift = a.kind == Kind::Release || a.kind == Kind::Cancel || a.kind == Kind::ClickRelease;
        if (!press && !lift && a.kind != Kind::Move) continue;
        Finger& f = fingers[a.finger];
        const bool pointed = a.space != Space::Current && a.kind != Kind::ClickPress && a.kind != Kind::ClickRelease;
        if (press) {
            if (down > 0) return Break{Limit::FingersAtOnce, a.frame, a.finger, static_cast<float>(down)};
            if (lastLift) {
                const float gap = static_cast<float>(a.frame - *lastLift) * view_.frameSeconds;
                if (gap < kShortestGap - kSlack) return Break{Limit::GapAfterLift, a.frame, a.finger, gap};
            }
            f = Finger{true, pointed, toPlayArea(a), 0.f, a.frame, a.frame};
            ++down;
            continue;
        }
        if (!f.down) continue; // a move or lift of a finger that is up touches nothing
        if (pointed) {
            const Vec2 p = toPlayArea(a);
            if (a.frame > f.atFrame) {
                f.path = 0.f;
                f.beforeFrame = f.atFrame;
            }
            if (f.placed) {
                f.path += (p - f.at).length();
                // Motion on the frame the finger went down takes that frame.
                const long frames = std::max(1L, a.frame - f.beforeFrame);
                const float speed = f.path / (static_cast<float>(frames) * view_.frameSeconds);
                if (speed > kFastestFinger * (1.f + kSlack)) return Break{Limit::FingerSpeed, a.frame, a.finger, speed};
            }
            f.at = p;
            f.atFrame = a.frame;
            f.placed = true;
        }
        if (lift) {
            f.down = false;
            --down;
            lastLift = a.frame;
        }
    }
    return std::nullopt;
}

} // namespace eng
