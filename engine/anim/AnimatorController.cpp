#include "engine/anim/AnimatorController.hpp"

#include "engine/core/AssetLocator.hpp"
#include "engine/core/Log.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/scene_io/ValueCodec.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/LoadContext.hpp"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace eng {
namespace {

struct PropertyName {
    const char* name;
    AnimatedProperty property;
};
// readTrack matches these names exactly, case included. Its error text repeats them by hand, and
// readValue has a case for each property, so a new row means a change in both.
constexpr PropertyName kProperties[] = {
    {"position", AnimatedProperty::Position}, {"anchoredPosition", AnimatedProperty::AnchoredPosition},
    {"scale", AnimatedProperty::Scale},       {"rotation", AnimatedProperty::Rotation},
    {"color", AnimatedProperty::Color},       {"alpha", AnimatedProperty::Alpha},
    {"active", AnimatedProperty::Active},
};

// An int argument may feed a float operation; an operation may also be called without one.
bool fits(Argument::Kind given, Argument::Kind wanted) {
    // Not symmetric: an Int given where a Float is wanted fits, a Float given where an Int is
    // wanted does not.
    return given == wanted || given == Argument::Kind::None ||
           (given == Argument::Kind::Int && wanted == Argument::Kind::Float);
}

// Owns each controller that find() hands out; callers hold plain pointers into it.
struct Cache {
    // Borrowed, so the locator must outlive every find() that has to look up a path.
    const AssetLocator* assets = nullptr;
    std::map<std::string, std::unique_ptr<AnimatorController>> byName; // nullptr: broken, said once
};
Cache& cache() {
    static Cache c;
    return c;
}

} // namespace

// Turns a controller file into an AnimatorController, listing every problem it finds.
class ControllerReader {
public:
    // Keeps references only, so both objects must outlive the reader.
    ControllerReader(AnimatorController& out, LoadContext& ctx) : out_(out), ctx_(ctx) {}

    void read(const json& root) {
        if (!root.is_object()) return ctx_.error("an animator controller object", root);
        checkKeys(root, {"parameters", "clips", "states", "defaultState", "transitions"});
        each(root, "parameters", [this](const json& j) { readParameter(j); });
        // Clips are an object keyed by name, not a list, so each() cannot read them.
        if (root.contains("clips")) readClips(root["clips"]);
        each(root, "states", [this](const json& j) { readState(j); });
        // Stops here because every state name in the remaining sections would be reported as
        // undeclared, and the default index 0 needs a state to point at.
        if (out_.states_.empty()) return ctx_.error("at least one state in \"states\"");
        readDefaultState(root);
        each(root, "transitions", [this](const json& j) { readTransition(j); });
    }

private:
    // Reports keys a designer may have misspelt.
    void checkKeys(const json& obj, std::initializer_list<const char*> known) {
        for (const auto& item : obj.items()) {
            const std::string& key = item.key();
            bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; });
            if (!ok) {
                PathStep step(ctx_, key);
                ctx_.error("an unknown field");
            }
        }
    }

    // Calls `readOne` on every entry of the list `key`, if present.
    template <class F>
    void each(const json& obj, const char* key, F readOne) {
        // An absent list is no error here; a caller that needs one must check first, as readTrack
        // does for "keys".
        if (!obj.contains(key)) return;
        PathStep step(ctx_, key);
        const json& list = obj[key];
        if (!list.is_array()) return ctx_.error("a list", list);
        for (size_t i = 0; i < list.size(); ++i) {
            PathStep entry(ctx_, "[" + std::to_string(i) + "]");
            if (list[i].is_object()) readOne(list[i]);
            else ctx_.error("an object", list[i]);
        }
    }

    // Reads `key` into `out` when present; the value keeps its default otherwise.
    template <class V>
    bool optional(const json& obj, const char* key, V& out) {
        if (!obj.contains(key)) return false;
        PathStep step(ctx_, key);
        // readValue reports only through the context, so a grown error count is the sign of
        // failure. False therefore means either absent or unreadable; callers that must tell these
        // apart test contains() first.
        size_t before = ctx_.errors().size();
        eng::readValue(out, obj[key], ctx_);
        return ctx_.errors().size() == before;
    }

    bool required(const json& obj, const char* key, std::string& out) {
        if (!obj.contains(key)) {
            ctx_.error(std::string("a field \"") + key + "\"");
            return false;
        }
        return optional(obj, key, out);
    }

    // A name that must be one of the listed things (`index` gives -1 for an unknown one).
    int namedIndex(const json& obj, const char* key, int (AnimatorController::*index)(const std::string&) const,
                   const char* what) {
        std::string name;
        // Returns -2 for a missing or unreadable field and -1 for an undeclared name. The problem
        // is already recorded in both cases, so callers need only test for a negative result.
        if (!required(obj, key, name)) return -2;
        int found = (out_.*index)(name);
        if (found < 0) {
            PathStep step(ctx_, key);
            ctx_.error(std::string("the name of ") + what + ", got \"" + name + "\", which is not declared");
        }
        return found;
    }

    void readParameter(const json& j) {
        checkKeys(j, {"name", "type", "default"});
        AnimatorController::Parameter p;
        std::string type;
        if (!required(j, "name", p.name) || !required(j, "type", type)) return;
        if (type != "trigger" && type != "bool") {
            PathStep step(ctx_, "type");
            return ctx_.error("\"trigger\" or \"bool\"", j["type"]);
        }
        p.trigger = type == "trigger";
        optional(j, "default", p.defaultValue);
        // The first declaration stays. A second one could never be reached, since parameterIndex
        // returns the first match.
        if (out_.parameterIndex(p.name) >= 0) return ctx_.error("a parameter name used once, got \"" + p.name + "\" again");
        out_.parameters_.push_back(p);
    }

    void readClips(const json& clips) {
        PathStep step(ctx_, "clips");
        if (!clips.is_object()) return ctx_.error("an object of clips by name", clips);
        for (const auto& [name, j] : clips.items()) {
            PathStep one(ctx_, name);
            if (!j.is_object()) {
                ctx_.error("a clip object", j);
                continue;
            }
            // The clip is added before it is read, so a state naming a faulty clip does not raise
            // a second error. The reference holds because nothing else is added to clips_ until
            // readClip returns.
            AnimationClip& clip = out_.clips_.emplace_back();
            clip.name = name;
            readClip(clip, j);
        }
    }

    void readClip(AnimationClip& clip, const json& j) {
        checkKeys(j, {"duration", "tracks", "events"});
        // Must be read before tracks and events, since readTime checks their times against it.
        if (optional(j, "duration", clip.duration) && clip.duration < 0.f) {
            PathStep step(ctx_, "duration");
            ctx_.error("a duration of 0 seconds or more", j["duration"]);
        }
        each(j, "tracks", [&](const json& t) { readTrack(clip, t); });
        each(j, "events", [&](const json& e) { readEvent(clip, e); });
        // Moments arrive from the tracks first and the events after, and a stable sort keeps that
        // order at equal times. With an "active" key and an event both at 0.2, the switch comes
        // before the call.
        std::stable_sort(clip.moments.begin(), clip.moments.end(),
                         [](const ClipMoment& a, const ClipMoment& b) { return a.time < b.time; });
    }

    // A moment of the clip at `time`, which must lie within it.
    bool readTime(const json& j, const AnimationClip& clip, float& time) {
        if (!j.contains("time")) {
            ctx_.error("a field \"time\"");
            return false;
        }
        if (!optional(j, "time", time)) return false;
        // Both ends are allowed: in a clip of 0.3 seconds an event at 0.3 is accepted and one at
        // 0.31 is not.
        if (time < 0.f || time > clip.duration) {
            PathStep step(ctx_, "time");
            ctx_.error("a time from 0 to the clip's duration " + std::to_string(clip.duration), j["time"]);
            return false;
        }
        return true;
    }

    void readTrack(AnimationClip& clip, const json& j) {
        checkKeys(j, {"path", "property", "relative", "keys"});
        AnimationTrack track;
        optional(j, "path", track.path);
        optional(j, "relative", track.relative);
        std::string property;
        if (!required(j, "property", property)) return;
        auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&](const PropertyName& p) { return property == p.name; });
        if (known == std::end(kProperties)) {
            PathStep step(ctx_, "property");
            return ctx_.error("position, anchoredPosition, scale, rotation, color, alpha or active", j["property"]);
        }
        track.property = known->property;
        // Checked here because each() passes silently over a missing list and accepts an empty
        // one.
        if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
            return ctx_.error("a non-empty list \"keys\"");
        // Zero means that no key has been accepted yet; the first good key sets the count that
        // later ones must match.
        int components = 0;
        each(j, "keys", [&](const json& k) {
            Keyframe key;
            if (!readTime(k, clip, key.time) || !readKey(key, track.property, k, components)) return;
            // Compared with the last accepted key, as faulty ones are skipped. Equal times pass.
            if (!track.keys.empty() && key.time < track.keys.back().time)
                return ctx_.error("keys in time order");
            track.keys.push_back(key);
        });
        if (track.keys.empty()) return;
        track.components = components;
        // The position this track is about to take. Moments store an index because the vector may
        // move its elements as it grows.
        int index = static_cast<int>(clip.tracks.size());
        // Each key of an "active" track also becomes a moment. If the clip's first track has false
        // at 0 and true at 0.2, it adds moments at 0 and 0.2 with index 0 and the values false and
        // true.
        if (track.property == AnimatedProperty::Active)
            for (const Keyframe& k : track.keys) clip.moments.push_back({k.time, "", {}, index, k.value[0] != 0.f});
        // Has to follow the loop above, which still reads the keys that are moved away here.
        clip.tracks.push_back(std::move(track));
    }

    // The key's value and easing; every key of a track gives the same number of values.
    bool readKey(Keyframe& key, AnimatedProperty property, const json& k, int& components) {
        checkKeys(k, {"time", "value", "easing"});
        std::string easing = "linear";
        // A missing easing leaves the one Keyframe starts with. An unreadable one is recorded, and
        // the value is still checked.
        if (optional(k, "easing", easing)) {
            auto e = easingNamed(easing);
            if (!e) {
                PathStep step(ctx_, "easing");
                ctx_.error("linear, easeIn, easeOut, easeInOut or back", k["easing"]);
                return false;
            }
            key.easing = *e;
        }
        if (!k.contains("value")) {
            ctx_.error("a field \"value\"");
            return false;
        }
        PathStep step(ctx_, "value");
        int given = readValue(property, k["value"], key.value);
        if (given == 0) return false;
        // For example, [1, 2] followed by [1, 2, 3] in one track is refused.
        if (components != 0 && given != components) {
            ctx_.error("as many numbers as the track's first key");
            return false;
        }
        components = given;
        return true;
    }

    // Reads a value of the property; returns how many numbers it set (0 on a problem).
    int readValue(AnimatedProperty property, const json& v, AnimatedValue& out) {
        float* numbers = out.data();
        switch (property) {
        case AnimatedProperty::Position:
            return readNumbers(numbers, 2, 3, v, ctx_, "[x, y] or [x, y, z]") ? static_cast<int>(v.size()) : 0;
        case AnimatedProperty::AnchoredPosition:
            return readNumbers(numbers, 2, 2, v, ctx_, "[x, y]") ? 2 : 0;
        case AnimatedProperty::Scale:
            if (v.is_number()) {
                // A single number scales all axes alike: 0.5 gives {0.5, 0.5, 0.5, 0}. It counts
                // as three numbers, so it can share a track with [x, y, z] keys but not with [x,
                // y] ones.
                out = {v.get<float>(), v.get<float>(), v.get<float>(), 0.f};
                return 3;
            }
            return readNumbers(numbers, 2, 3, v, ctx_, "a number, [x, y] or [x, y, z]") ? static_cast<int>(v.size()) : 0;
        case AnimatedProperty::Rotation:
        case AnimatedProperty::Alpha:
            if (!v.is_number()) {
                ctx_.error("a number", v);
                return 0;
            }
            out[0] = v.get<float>();
            return 1;
        case AnimatedProperty::Color: return readColor(v, out);
        case AnimatedProperty::Active:
            if (!v.is_boolean()) {
                ctx_.error("true or false", v);
                return 0;
            }
            // Stored as a number like the other properties; readTrack turns it back with a test
            // against 0.
            out[0] = v.get<bool>() ? 1.f : 0.f;
            return 1;
        }
        return 0;
    }

    // [r, g, b] or "#rrggbb" leave the alpha alone; [r, g, b, a] and "#rrggbbaa" set it.
    int readColor(const json& v, AnimatedValue& out) {
        if (v.is_array()) return readNumbers(out.data(), 3, 4, v, ctx_, "[r, g, b] or [r, g, b, a]") ? static_cast<int>(v.size()) : 0;
        size_t before = ctx_.errors().size();
        Color c;
        eng::readValue(c, v, ctx_);
        if (ctx_.errors().size() != before) return 0;
        out = {c.r, c.g, c.b, c.a};
        // The length tells the two forms apart: "#rrggbb" has 7 characters and "#rrggbbaa" has 9.
        // Mixing them in one track fails the count check in readKey.
        return v.get<std::string>().size() == 9 ? 4 : 3;
    }

    void readEvent(AnimationClip& clip, const json& j) {
        checkKeys(j, {"time", "call", "arg"});
        ClipMoment moment;
        if (!readTime(j, clip, moment.time) || !required(j, "call", moment.operation)) return;
        if (j.contains("arg")) {
            PathStep step(ctx_, "arg");
            if (!readArgument(j["arg"], moment.argument)) return;
        }
        // Runs after the argument is read, since its kind decides which components fit.
        if (!someComponentOffers(moment.operation, moment.argument.kind)) return;
        clip.moments.push_back(std::move(moment));
    }

    bool readArgument(const json& j, Argument& a) {
        const size_t before = ctx_.errors().size();
        eng::readArgument(a, j, ctx_);
        return ctx_.errors().size() == before;
    }

    // An event names an operation without its component; some registered component must
    // offer it with an argument that fits.
    bool someComponentOffers(const std::string& operation, Argument::Kind given) {
        // Components must be registered before a controller is loaded, or its events are refused
        // as unknown operations.
        const ComponentRegistry& registry = ComponentRegistry::global();
        const OperationInfo* seen = nullptr;
        for (const std::string& type : registry.names()) {
            const OperationInfo* op = registry.find(type)->operation(operation);
            if (op && fits(given, op->argument)) return true;
            // Remembers an offer whose argument does not fit, so that the error can name the kind
            // it takes instead of calling the operation unknown.
            if (op) seen = op;
        }
        PathStep step(ctx_, "call");
        if (seen)
            ctx_.error(operation + " to take " + Argument::kindName(given) + ", but it takes " +
                       Argument::kindName(seen->argument));
        else
            ctx_.error("an operation that some component offers, got \"" + operation + "\"");
        return false;
    }

    void readState(const json& j) {
        checkKeys(j, {"name", "clip", "loop", "speed"});
        AnimatorController::State s;
        if (!required(j, "name", s.name)) return;
        if (out_.stateIndex(s.name) >= 0) return ctx_.error("a state name used once, got \"" + s.name + "\" again");
        std::string clip;
        if (optional(j, "clip", clip)) {
            auto found = std::find_if(out_.clips_.begin(), out_.clips_.end(),
                                      [&](const AnimationClip& c) { return c.name == clip; });
            if (found == out_.clips_.end()) {
                PathStep step(ctx_, "clip");
                // The state is still added, with clip -1, so that transitions naming it do not
                // raise errors of their own.
                ctx_.error("the name of a clip in \"clips\", got \"" + clip + "\"");
            } else {
                s.clip = static_cast<int>(found - out_.clips_.begin());
            }
        }
        optional(j, "loop", s.loop);
        optional(j, "speed", s.speed);
        out_.states_.push_back(s);
    }

    void readDefaultState(const json& root) {
        // Without the field the index stays 0, the first state read.
        if (!root.contains("defaultState")) return;
        int found = namedIndex(root, "defaultState", &AnimatorController::stateIndex, "a state");
        if (found >= 0) out_.defaultState_ = found;
    }

    void readTransition(const json& j) {
        checkKeys(j, {"from", "to", "conditions", "hasExitTime", "exitTime"});
        AnimatorController::Transition t;
        std::string from;
        if (!required(j, "from", from)) return;
        bool ok = true;
        if (from != "any") {
            t.from = namedIndex(j, "from", &AnimatorController::stateIndex, "a state or \"any\"");
            // An undeclared name gives -1, the same number as kAnyState. This check keeps such a
            // transition from being stored as one from any state.
            ok = t.from >= 0;
        }
        t.to = namedIndex(j, "to", &AnimatorController::stateIndex, "a state");
        ok = ok && t.to >= 0;
        optional(j, "hasExitTime", t.hasExitTime);
        // Giving an exit time is enough to switch it on, even beside "hasExitTime": false, so this
        // must come after that field is read.
        if (optional(j, "exitTime", t.exitTime)) t.hasExitTime = true;
        // readCondition stands left of && so that it runs, and reports, even after an earlier
        // condition has failed.
        each(j, "conditions", [&](const json& c) { ok = readCondition(c, t) && ok; });
        if (!ok) return;
        if (t.conditions.empty() && !t.hasExitTime) return ctx_.error("conditions or an exit time");
        out_.transitions_.push_back(std::move(t));
    }

    // {"trigger": "start"} or {"bool": "open", "value": true}.
    bool readCondition(const json& c, AnimatorController::Transition& t) {
        checkKeys(c, {"trigger", "bool", "value"});
        bool trigger = c.contains("trigger");
        // Equal answers mean that both keys are there or neither is; exactly one is wanted.
        if (trigger == c.contains("bool")) {
            ctx_.error("either \"trigger\" or \"bool\"");
            return false;
        }
        const char* key = trigger ? "trigger" : "bool";
        int p = namedIndex(c, key, &AnimatorController::parameterIndex, trigger ? "a trigger" : "a bool");
        if (p < 0) return false;
        if (out_.parameters_[p].trigger != trigger) {
            PathStep step(ctx_, key);
            ctx_.error(std::string("the name of ") + (trigger ? "a trigger" : "a bool") + ", got \"" +
                       out_.parameters_[p].name + "\", which is a " + (trigger ? "bool" : "trigger"));
            return false;
        }
        // A bool without "value" is expected to be true: {"bool": "open"} holds when open is true.
        AnimatorController::Condition condition{p, true};
        if (!trigger && c.contains("value") && !optional(c, "value", condition.value)) return false;
        t.conditions.push_back(condition);
        return true;
    }

    AnimatorController& out_;
    LoadContext& ctx_;
};

std::unique_ptr<AnimatorController> AnimatorController::load(const std::string& path, std::vector<std::string>& errors) {
    std::string error;
    auto root = JsonFile::read(path, error);
    if (!root) {
        errors.push_back(error);
        return nullptr;
    }
    auto controller = std::make_unique<AnimatorController>();
    LoadContext ctx(path, nullptr);
    ControllerReader(*controller, ctx).read(*root);
    // Even an unknown field counts, so a controller that is returned had no recorded problem.
    if (!ctx.ok()) {
        errors.insert(errors.end(), ctx.errors().begin(), ctx.errors().end());
        return nullptr;
    }
    return controller;
}

const AnimatorController* AnimatorController::find(const std::string& name) {
    Cache& c = cache();
    auto it = c.byName.find(name);
    // May return nullptr for a name that failed before; it is neither read nor logged again until
    // clearCache().
    if (it != c.byName.end()) return it->second.get();
    std::unique_ptr<AnimatorController> loaded;
    // With no locator set, each new name is treated as not found.
    auto path = c.assets ? c.assets->find(AssetKind::Animation, name) : std::nullopt;
    if (!path) {
        Log::write("animator controller " + name + " not found");
    } else {
        std::vector<std::string> errors;
        loaded = load(*path, errors);
        for (const auto& e : errors) Log::write(e);
        if (loaded) loaded->name_ = name;
    }
    // Failures are stored too. The controller lives on the heap, so its address stays the same as
    // the map grows.
    return c.byName.emplace(name, std::move(loaded)).first->second.get();
}

// Leaves the cache alone: names already looked up keep their result, misses included, until
// clearCache().
void AnimatorController::setAssets(const AssetLocator* assets) { cache().assets = assets; }

// Destroys the controllers, so pointers obtained from find() must not be used afterwards.
void AnimatorController::clearCache() { cache().byName.clear(); }

// Also called while the file is being read, when it sees only the parameters added so far;
// readParameter finds duplicates that way.
int AnimatorController::parameterIndex(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::stateIndex(const std::string& name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

// The state must belong to this controller, as its index is used unchecked. The pointer lasts as
// long as the controller.
const AnimationClip* AnimatorController::clipOf(const State& state) const {
    return state.clip >= 0 ? &clips_[state.clip] : nullptr;
}

} // namespace eng
