#pragma once
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>
#include <vector>

namespace eng {

class Anchored;
class GameObject;
class Tintable;

// What one track of a clip animates: the object, with the component its property lives on;
// no object when it lacks that component.
struct AnimatedTarget {
    GameObject* object = nullptr;
    Tintable* tint = nullptr;
    Anchored* anchor = nullptr;
};

// Plays an animator controller on its object: the current state's clip drives the tracked
// properties, transitions fire on triggers, bools and clip ends, and clip events call
// operations of the object's components. It advances after the frame's routines, in game
// time (still while the time scale is 0) or, with `unscaledTime`, in real time for
// interfaces that move while the game is paused. Enabling it starts over in the default
// state with the parameters at their defaults.
class Animator : public Component {
public:
    AnimationName controller;
    bool unscaledTime = false;

    static void describe(TypeBuilder<Animator>& t);

    // Sets a trigger; it stays set until a transition it allows fires (which consumes it)
    // or it is reset. A name the controller does not know is ignored with a log line.
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    // False for a name the controller does not know.
    bool getBool(const std::string& name) const;
    // The current state ("" without a usable controller).
    const std::string& currentStateName() const;
    bool isInState(const std::string& name) const { return currentStateName() == name; }
    // Seconds played in the current state, times its speed (within the last loop of a
    // looping one).
    float stateTime() const { return time_; }

    void OnEnable() override;
    void advance(float deltaTime) override;

private:
    // The value a relative track builds on: the object's own when first animated.
    struct RestValue {
        Handle<GameObject> object;
        AnimatedProperty property;
        AnimatedValue value;
    };

    bool ensureController();
    void reset();
    const AnimationClip* clip() const;
    void enter(int state);
    bool tryTransitions();
    bool allows(const AnimatorController::Transition& t, float played) const;
    void fire(const AnimatorController::Transition& t);
    void passMoments(float from, float to);
    void runMoment(const ClipMoment& moment);
    void applyTracks();
    AnimatedValue restValue(GameObject& object, AnimatedProperty property);
    void notify(bool entering, const std::string& state);
    // The parameter of that name and kind, or -1 after a log line.
    int parameter(const std::string& name, bool trigger, const char* action) const;

    const AnimatorController* loaded_ = nullptr;
    std::string loadedName_;
    int state_ = 0;
    float time_ = 0.f;
    bool entered_ = false;
    std::vector<bool> values_; // per parameter: a bool's value, or whether a trigger is set
    std::vector<Handle<GameObject>> targets_; // per track of the current clip
    // Per track, looked up again whenever the scene's objects or components change.
    const std::vector<AnimatedTarget>& animated();
    std::vector<AnimatedTarget> animated_;
    unsigned long animatedVersion_ = 0;
    bool animatedKnown_ = false;
    std::vector<RestValue> rest_;
    std::vector<const AnimationTrack*> warned_; // tracks whose missing target was logged
};

} // namespace eng
