#pragma once
#include "engine/ads/AdTypes.hpp"
#include "engine/core/Vec2.hpp"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// One step of a replayed input script, at the frame it is fed.
struct ScriptAction {
    enum class Kind { Press, Move, Release, Cancel, ClickPress, ClickRelease, Type, Ad };
    // World points go through the main camera when they are fed; Current is wherever the
    // pointer already is.
    enum class Space { World, Screen, Current };

    long frame = 0;
    Kind kind = Kind::Press;
    Space space = Space::Current;
    Vec2 point;
    std::string text; // the element path of a click, or the typed text
    int finger = 0;   // the finger of a touch or a drag
    // An outcome decided for the newest ad of a format (scripted ads only).
    AdFormat adFormat = AdFormat::Banner;
    AdEventKind adOutcome = AdEventKind::Loaded;

    bool operator==(const ScriptAction&) const = default;
};

// A replayed input script: {"events": [...]}, each event at a frame counted from the start
// of the run (frame 0 is the first frame), so a script survives scene changes:
//   {"frame": 10, "touch": "began"|"moved"|"stationary"|"ended"|"canceled", "world": [x, y],
//    "finger": 1}   (finger 0 when left out; also on a drag)
//   {"frame": 12, "mouse": "down"|"up", "screen": [px, py]}
//   {"frame": 20, "drag": {"from": [x, y], "to": [x, y], "frames": 15}, "space": "world"}
//   {"frame": 40, "click": "Canvas/GameWinPanel/NextButton"}
//   {"frame": 50, "type": "Alice"}
//   {"frame": 60, "ad": "loaded"|"failedToLoad"|"earnedReward"|"closed", "format": "banner"|"interstitial"|"rewarded"}
// A drag begins at its frame, moves on each of the next `frames` frames and ends on the
// one after. A click is a real tap at the centre of the element as drawn on its frame,
// released on the next. A held touch between events is stationary. An ad event decides how
// the newest load of that format ends, or that the ad on screen earns its reward or closes,
// when the game runs with scripted ads.
class InputScript {
public:
    // Limits that keep a script from running or growing without end: an hour of frames at
    // 60 a second, and a drag of at most a minute.
    static constexpr long kLastFrame = 216000;
    static constexpr int kLongestDrag = 3600;

    InputScript() = default;
    // Throws LoadError naming the file and the JSON path of the first problem.
    static InputScript parse(const nlohmann::json& doc, const std::string& file);
    static InputScript load(const std::string& path);

    // Every step, ordered by frame (events of one frame keep the file's order).
    const std::vector<ScriptAction>& actions() const { return actions_; }
    // The last frame that feeds anything; -1 for an empty script.
    long lastFrame() const { return actions_.empty() ? -1 : actions_.back().frame; }

    // Feeds the input of frame `frame` (and of any earlier frame not fed yet).
    void feed(long frame);

private:
    void apply(const ScriptAction& action);
    std::optional<Vec2> screenPoint(const ScriptAction& action) const;
    // Where the script last put a finger (the pointer, for one it has not used).
    Vec2 where(int finger) const;

    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
    std::optional<Vec2> clickPoint_;
    std::map<int, Vec2> fingerAt_;
};

} // namespace eng
