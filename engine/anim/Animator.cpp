#include "engine/anim/Animator.hpp"

#include "engine/anim/AnimatorStateListener.hpp"
#include "engine/anim/Anchored.hpp"
#include "engine/anim/Tintable.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/reflect/TypeInfo.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("unscaledTime", &Animator::unscaledTime)
        .operation("SetTrigger", &Animator::setTrigger)
        .operation("ResetTrigger", &Animator::resetTrigger);
}

namespace {

// A looping clip passing many cycles in one frame (a tiny clip after a long hitch) runs
// the moments of this many at most.
constexpr int kMostCyclesPerFrame = 8;

AnimatedTarget animatedOf(GameObject& object, AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::AnchoredPosition: {
        Anchored* anchor = object.getComponent<Anchored>();
        return {anchor ? &object : nullptr, nullptr, anchor};
    }
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha: {
        Tintable* tint = object.getComponent<Tintable>();
        return {tint ? &object : nullptr, tint, nullptr};
    }
    default: return {&object, nullptr, nullptr};
    }
}

bool supports(GameObject& object, AnimatedProperty property) { return animatedOf(object, property).object != nullptr; }

AnimatedValue readProperty(const AnimatedTarget& target, AnimatedProperty property) {
    Transform& t = target.object->transform();
    switch (property) {
    case AnimatedProperty::Position: {
        Vec3 p = t.localPosition();
        return {p.x, p.y, p.z, 0.f};
    }
    case AnimatedProperty::AnchoredPosition: {
        Vec2 p = target.anchor->anchoredPosition();
        return {p.x, p.y, 0.f, 0.f};
    }
    case AnimatedProperty::Scale: {
        Vec3 s = t.localScale();
        return {s.x, s.y, s.z, 0.f};
    }
    case AnimatedProperty::Rotation: return {t.localEulerAngles().z, 0.f, 0.f, 0.f};
    case AnimatedProperty::Color: {
        Color c = target.tint->tint();
        return {c.r, c.g, c.b, c.a};
    }
    case AnimatedProperty::Alpha: return {target.tint->tint().a, 0.f, 0.f, 0.f};
    case AnimatedProperty::Active: return {target.object->activeSelf() ? 1.f : 0.f, 0.f, 0.f, 0.f};
    }
    return {};
}

void writeProperty(const AnimatedTarget& target, AnimatedProperty property, const AnimatedValue& v) {
    Transform& t = target.object->transform();
    switch (property) {
    case AnimatedProperty::Position: t.setLocalPosition({v[0], v[1], v[2]}); break;
    case AnimatedProperty::AnchoredPosition: target.anchor->setAnchoredPosition({v[0], v[1]}); break;
    case AnimatedProperty::Scale: t.setLocalScale({v[0], v[1], v[2]}); break;
    case AnimatedProperty::Rotation: {
        Vec3 e = t.localEulerAngles();
        t.setLocalEulerAngles({e.x, e.y, v[0]});
        break;
    }
    case AnimatedProperty::Color: target.tint->setTint({v[0], v[1], v[2], v[3]}); break;
    case AnimatedProperty::Alpha: {
        Color c = target.tint->tint();
        c.a = v[0];
        target.tint->setTint(c);
        break;
    }
    case AnimatedProperty::Active: target.object->setActive(v[0] != 0.f); break;
    }
}

// Positions and angles are offsets from the rest value; scales and colours multiply it.
bool additive(AnimatedProperty property) {
    return property == AnimatedProperty::Position || property == AnimatedProperty::AnchoredPosition ||
           property == AnimatedProperty::Rotation;
}

} // namespace

void Animator::OnEnable() {
    // This resets only when the controller's name has changed; the explicit reset below also
    // restarts an unchanged controller on every enable.
    ensureController();
    reset();
}

bool Animator::ensureController() {
    // Comparing names lets a changed controller field take effect at the next call. A failed
    // lookup is remembered as null too, so it is not repeated until the name changes.
    if (controller.name != loadedName_) {
        loadedName_ = controller.name;
        loaded_ = loadedName_.empty() ? nullptr : AnimatorController::find(loadedName_);
        reset();
    }
    return loaded_ != nullptr;
}

void Animator::reset() {
    entered_ = false;
    time_ = 0.f;
    targets_.clear();
    animatedKnown_ = false;
    values_.clear();
    if (!loaded_) return;
    state_ = loaded_->defaultState();
    for (const auto& p : loaded_->parameters()) values_.push_back(!p.trigger && p.defaultValue);
}

// Needs a loaded controller. The result may be null for a state without a clip, and callers check
// for that.
const AnimationClip* Animator::clip() const { return loaded_->clipOf(loaded_->states()[state_]); }

void Animator::setTrigger(const std::string& name) {
    // Loading first matters: a newly named controller resets the values, which would wipe a
    // trigger set before it.
    ensureController();
    if (int p = parameter(name, true, "trigger"); p >= 0) values_[p] = true;
}

void Animator::resetTrigger(const std::string& name) {
    ensureController();
    if (int p = parameter(name, true, "reset trigger"); p >= 0) values_[p] = false;
}

void Animator::setBool(const std::string& name, bool value) {
    ensureController();
    if (int p = parameter(name, false, "set bool"); p >= 0) values_[p] = value;
}

bool Animator::getBool(const std::string& name) const {
    int p = parameter(name, false, "read bool");
    return p >= 0 && values_[p];
}

// A parameter of the wrong kind counts as unknown, so setBool on a trigger logs and changes
// nothing.
int Animator::parameter(const std::string& name, bool trigger, const char* action) const {
    int p = loaded_ ? loaded_->parameterIndex(name) : -1;
    if (p >= 0 && loaded_->parameters()[p].trigger == trigger) return p;
    Log::write("animator on " + gameObject().path() + ": cannot " + action + " \"" + name + "\": controller \"" +
               controller.name + "\" has no such " + (trigger ? "trigger" : "bool"));
    return -1;
}

const std::string& Animator::currentStateName() const {
    // A static string, because the function returns a reference that must outlive the call.
    static const std::string none;
    return loaded_ ? loaded_->states()[state_].name : none;
}

void Animator::advance(float deltaTime) {
    if (!ensureController()) return;
    // The first advance after a reset only enters the state at time 0; its delta is not played.
    if (!entered_) {
        enter(state_);
    } else {
        const auto& state = loaded_->states()[state_];
        float from = time_;
        time_ += (unscaledTime ? Time::unscaledDeltaTime() : deltaTime) * state.speed;
        passMoments(from, time_);
        // A moment may have disabled the animator, and then no pose is written.
        if (!isActiveAndEnabled()) return;
        applyTracks();
    }
    if (isActiveAndEnabled() && !tryTransitions()) {
        // Keep a looping state's clock within its clip, once transitions have seen the end.
        const AnimationClip* c = clip();
        // With a 1 second loop at 1.05, transitions first see 1.05 and can pass an exit time of 1;
        // then the clock wraps to 0.05. Wrapping earlier would hide the end of the clip. The clock
        // of a state that does not loop keeps growing.
        if (c && c->duration > 0.f && loaded_->states()[state_].loop && time_ >= c->duration)
            time_ = std::fmod(time_, c->duration);
    }
}

void Animator::enter(int state) {
    state_ = state;
    time_ = 0.f;
    entered_ = true;
    targets_.clear();
    animatedKnown_ = false;
    if (const AnimationClip* c = clip()) {
        for (const AnimationTrack& track : c->tracks) {
            GameObject* target = track.path.empty() ? &gameObject() : gameObject().findChild(track.path);
            if (target && !supports(*target, track.property)) target = nullptr;
            if (!target && std::find(warned_.begin(), warned_.end(), &track) == warned_.end()) {
                warned_.push_back(&track);
                Log::write("animator on " + gameObject().path() + ": clip \"" + c->name + "\" animates " +
                           (track.path.empty() ? "its own object" : "\"" + track.path + "\"") +
                           ", which is missing or lacks the animated component");
            }
            targets_.emplace_back(target);
        }
    }
    notify(true, loaded_->states()[state_].name);
    if (!isActiveAndEnabled()) return;
    passMoments(-1.f, 0.f);
    if (isActiveAndEnabled()) applyTracks();
}

bool Animator::tryTransitions() {
    const AnimationClip* c = clip();
    // Playback as a share of the clip, growing past 1 beyond its end. A state with no clip or a
    // zero length counts as finished, so exit times up to 1 do not hold it.
    float played = c && c->duration > 0.f ? time_ / c->duration : 1.f;
    // Transitions from any state go first; one from any state back into the state that
    // is playing needs a trigger, or a bool that holds would restart it every frame.
    for (bool fromAny : {true, false}) {
        // Within each pass the controller's order is the priority: the first allowed transition
        // wins.
        for (const auto& t : loaded_->transitions()) {
            bool from = fromAny ? t.from == AnimatorController::kAnyState : t.from == state_;
            if (!from || !allows(t, played)) continue;
            if (fromAny && t.to == state_ &&
                std::none_of(t.conditions.begin(), t.conditions.end(),
                             [&](const auto& k) { return loaded_->parameters()[k.parameter].trigger; }))
                continue;
            fire(t);
            return true;
        }
    }
    return false;
}

// Every condition must match. With no conditions and no exit time, a transition is allowed at
// once.
bool Animator::allows(const AnimatorController::Transition& t, float played) const {
    if (t.hasExitTime && played < t.exitTime) return false;
    for (const auto& k : t.conditions)
        if (values_[k.parameter] != k.value) return false;
    return true;
}

void Animator::fire(const AnimatorController::Transition& t) {
    // Triggers are consumed before listeners hear of the exit, so one that a listener sets again
    // stays set for the next state.
    for (const auto& k : t.conditions)
        if (loaded_->parameters()[k.parameter].trigger) values_[k.parameter] = false;
    std::string left = loaded_->states()[state_].name;
    notify(false, left);
    // A listener that disables the animator stops the change here, and the next enable starts over
    // from the default state.
    if (isActiveAndEnabled()) enter(t.to);
}

// Runs the moments after `from` up to and including `to`, so consecutive steps neither repeat nor
// skip one at their shared boundary. Both times are on the unwrapped clock: in a 1 second loop, a
// step from 0.9 to 1.2 covers cycles 0 and 1, and a moment at 0.1 runs because it falls at 1.1.
void Animator::passMoments(float from, float to) {
    const AnimationClip* c = clip();
    if (!c || c->moments.empty()) return;
    const bool loop = loaded_->states()[state_].loop && c->duration > 0.f;
    int first = 0, last = 0;
    if (loop) {
        first = static_cast<int>(std::floor(std::max(from, 0.f) / c->duration));
        last = static_cast<int>(std::floor(to / c->duration));
        // Drops the oldest cycles of a huge step: going from 0 to 20.5 in a 1 second loop starts
        // at cycle 12.
        first = std::max(first, last - kMostCyclesPerFrame);
    }
    for (int cycle = first; cycle <= last; ++cycle) {
        for (const ClipMoment& m : c->moments) {
            float at = cycle * c->duration + m.time;
            if (at <= from || at > to) continue;
            runMoment(m);
            // The call may have disabled the animator or switched its clip, and the remaining
            // moments belong to the old one.
            if (!isActiveAndEnabled() || clip() != c) return;
        }
    }
}

void Animator::runMoment(const ClipMoment& moment) {
    if (moment.operation.empty()) {
        // A target that was missing on entry or has since gone is skipped silently.
        if (GameObject* target = targets_[moment.track].get()) target->setActive(moment.active);
        return;
    }
    // Only the first component offering the operation receives it.
    for (Component* c : gameObject().components()) {
        const OperationInfo* op = c->typeInfo() ? c->typeInfo()->operation(moment.operation) : nullptr;
        if (!op) continue;
        op->call(*c, moment.argument);
        return;
    }
    Log::write("animator on " + gameObject().path() + ": no component offers " + moment.operation);
}

void Animator::applyTracks() {
    const AnimationClip* c = clip();
    if (!c) return;
    float at = loaded_->states()[state_].loop && c->duration > 0.f ? std::fmod(time_, c->duration)
                                                                   : std::min(time_, c->duration);
    for (size_t i = 0; i < c->tracks.size(); ++i) {
        const AnimationTrack& track = c->tracks[i];
        const AnimatedTarget target = animated()[i];
        if (!target.object || track.property == AnimatedProperty::Active) continue;
        AnimatedValue keyed = track.sample(at);
        AnimatedValue base = track.relative ? restValue(*target.object, track.property) : AnimatedValue{};
        AnimatedValue v = readProperty(target, track.property);
        for (int n = 0; n < track.components; ++n) {
            if (!track.relative) v[n] = keyed[n];
            else v[n] = additive(track.property) ? base[n] + keyed[n] : base[n] * keyed[n];
        }
        writeProperty(target, track.property, v);
    }
}

const std::vector<AnimatedTarget>& Animator::animated() {
    const unsigned long version = gameObject().scene().structureVersion();
    if (animatedKnown_ && version == animatedVersion_) return animated_;
    const AnimationClip* c = clip();
    animated_.clear();
    for (size_t i = 0; i < targets_.size(); ++i) {
        GameObject* object = targets_[i].get();
        animated_.push_back(object ? animatedOf(*object, c->tracks[i].property) : AnimatedTarget{});
    }
    animatedVersion_ = version;
    animatedKnown_ = true;
    return animated_;
}

AnimatedValue Animator::restValue(GameObject& object, AnimatedProperty property) {
    for (const RestValue& r : rest_)
        if (r.object.get() == &object && r.property == property) return r.value;
    rest_.push_back({&object, property, readProperty(animatedOf(object, property), property)});
    return rest_.back().value;
}

// Listeners are called directly, within the state change, so callers must check afterwards that
// the animator is still active.
void Animator::notify(bool entering, const std::string& state) {
    for (AnimatorStateListener* listener : gameObject().getComponents<AnimatorStateListener>()) {
        if (entering) listener->onStateEnter(state);
        else listener->onStateExit(state);
    }
}

} // namespace eng
