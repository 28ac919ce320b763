#pragma once
#include "engine/anim/AnimationClip.hpp"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AssetLocator;

// A state machine of animation clips, read from assets/animations/NAME.json:
//   {"parameters": [{"name": "start", "type": "trigger"}, {"name": "open", "type": "bool"}],
//    "clips": {"show": {"duration": 0.3, "tracks": [...], "events": [...]}},
//    "states": [{"name": "hidden"}, {"name": "shown", "clip": "show", "loop": false, "speed": 1}],
//    "defaultState": "hidden",
//    "transitions": [{"from": "hidden", "to": "shown", "conditions": [{"trigger": "start"}]},
//                    {"from": "any", "to": "hidden", "conditions": [{"bool": "open", "value": false}]},
//                    {"from": "shown", "to": "hidden", "exitTime": 1}]}
// A track: {"path": "Child/Name", "property": "scale", "relative": true,
//           "keys": [{"time": 0, "value": 0}, {"time": 0.2, "value": 1, "easing": "back"}]}.
// An event: {"time": 0.3, "call": "Spawned", "arg": 1}. Controllers are shared, read-only.
class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    struct Parameter {
        std::string name;
        bool trigger = false;
        bool defaultValue = false; // for a bool
    };
    struct State {
        std::string name;
        int clip = -1; // -1: a state that animates nothing
        bool loop = false;
        float speed = 1.f;
    };
    // A trigger that is set, or a bool that has the given value.
    struct Condition {
        int parameter = 0;
        bool value = true;
    };
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        // When set, the transition waits until the state has played this share of its clip.
        bool hasExitTime = false;
        float exitTime = 1.f;
    };

    // Reads a controller file; nullptr with every problem in `errors` ("file: json.path: ...").
    static std::unique_ptr<AnimatorController> load(const std::string& path, std::vector<std::string>& errors);
    // The controller of that name, read once and kept; nullptr (and log lines) when it is
    // missing or broken.
    static const AnimatorController* find(const std::string& name);
    // Where find() looks for controller files; set by whoever starts the game.
    static void setAssets(const AssetLocator* assets);
    // Forgets every kept controller (a new run or test).
    static void clearCache();

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    const std::vector<AnimationClip>& clips() const { return clips_; }
    int defaultState() const { return defaultState_; }
    // -1 when there is no such parameter or state.
    int parameterIndex(const std::string& name) const;
    int stateIndex(const std::string& name) const;
    // The clip a state plays, or nullptr.
    const AnimationClip* clipOf(const State& state) const;

private:
    friend class ControllerReader;

    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = 0;
};

} // namespace eng
