/*
 * Replays scripted input in two stages. Parser checks the JSON and flattens each event into
 * single-frame actions, so a drag becomes a press, moves and a release; parse then sorts these by
 * frame. During the run, feed walks the sorted list once and apply passes each action to Input,
 * TextInput or the ads service. World points and click paths are resolved only when fed, because
 * they depend on the camera and the screen at that moment. The script remembers where it last put
 * each finger, so later actions can leave out the point.
 */
#include "engine/inspect/InputScript.hpp"

#include "engine/inspect/ScreenRects.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/TextInput.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene_io/ValueCodec.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/LoadContext.hpp"
#include "engine/scene_io/LoadError.hpp"

#include <algorithm>
#include <array>

namespace eng {
namespace {
using Kind = ScriptAction::Kind;
using Space = ScriptAction::Space;

constexpr std::array<const char*, 6> kEventKinds{"touch", "mouse", "drag", "click", "type", "ad"};
const std::string kKindList = "touch, mouse, drag, click, type or ad";
// Fingers a script can name: more than any hand puts on a phone.
constexpr int kFingers = 10;

const std::array<std::pair<const char*, AdFormat>, 3> kAdFormats{
    {{"banner", AdFormat::Banner}, {"interstitial", AdFormat::Interstitial}, {"rewarded", AdFormat::Rewarded}}};
const std::array<std::pair<const char*, AdEventKind>, 4> kAdOutcomes{{{"loaded", AdEventKind::Loaded},
                                                                      {"failedToLoad", AdEventKind::FailedToLoad},
                                                                      {"earnedReward", AdEventKind::EarnedReward},
                                                                      {"closed", AdEventKind::Closed}}};

// The value named `v` in `table`, or nothing.
template <class T, size_t N>
std::optional<T> named(const std::array<std::pair<const char*, T>, N>& table, const json& v) {
    // A value that is not a string equals none of the names, so wrong types end up as nothing
    // without a separate check.
    for (const auto& [name, value] : table)
        if (v == name) return value;
    return std::nullopt;
}

// Turns the events of a script into actions, recording every problem with its JSON path.
class Parser {
    // The point of a touch or mouse event; `given` is false when it has none.
    struct Pointed {
        // Kept apart from `ok` so that add can tell a missing point, which some phases allow, from
        // a bad one that has already been reported.
        bool given = false;
        bool ok = false;
        Space space = Space::Current;
        Vec2 point;
    };

public:
    explicit Parser(const std::string& file) : ctx_(file, nullptr) {}

    std::vector<ScriptAction> run(const json& doc) {
        if (!doc.is_object() || !doc.contains("events") || !doc["events"].is_array()) {
            ctx_.error("{\"events\": [...]}", doc);
            return {};
        }
        for (const auto& [key, value] : doc.items())
            if (key != "events") unknownKey(key);
        PathStep step(ctx_, "events");
        const json& events = doc["events"];
        for (size_t i = 0; i < events.size(); ++i) {
            PathStep item(ctx_, "[" + std::to_string(i) + "]");
            event(events[i]);
        }
        // Moves the actions out, so a Parser serves for one run.
        return std::move(out_);
    }

    const LoadContext& context() const { return ctx_; }

private:
    // Reads one event and adds its actions. A problem is recorded in the context instead of
    // thrown, so the events after it are still checked.
    void event(const json& e) {
        if (!e.is_object()) return ctx_.error("an event object", e);
        std::string kind;
        // Goes through all the kinds even after a match, so that an event with both "touch" and
        // "mouse" is reported, not read as the first.
        for (const char* k : kEventKinds) {
            if (!e.contains(k)) continue;
            if (!kind.empty())
                return ctx_.error("expected one of " + kKindList + ", got both " + kind + " and " + k);
            kind = k;
        }
        if (kind.empty()) return ctx_.error("one of " + kKindList, e);
        long frame = 0;
        {
            // The inner block ends this path step before the other keys are checked; otherwise
            // their errors would be placed under "frame".
            PathStep step(ctx_, "frame");
            if (!e.contains("frame")) return ctx_.error("expected a frame number");
            const json& f = e["frame"];
            const auto n = wholeNumber(f, 0, InputScript::kLastFrame);
            if (!n) return ctx_.error("a whole number of frames from 0 to " + std::to_string(InputScript::kLastFrame), f);
            frame = static_cast<long>(*n);
        }
        for (const auto& [key, value] : e.items())
            if (key != "frame" && key != kind && !allowed(kind, key)) unknownKey(key);

        // "world", "screen" and "space" sit beside the kind, so they are read first.
        const bool pointed = kind == "touch" || kind == "mouse";
        const Pointed at = pointed ? point(e) : Pointed{};
        const Space space = kind == "drag" ? dragSpace(e) : Space::Current;
        const int finger = fingerOf(e);
        const std::optional<AdFormat> format = kind == "ad" ? adFormat(e) : std::nullopt;
        PathStep step(ctx_, kind);
        const json& v = e[kind];
        if (kind == "touch")
            touch(frame, v, at, finger);
        else if (kind == "mouse")
            mouse(frame, v, at);
        else if (kind == "drag")
            drag(frame, v, space, finger);
        else if (kind == "click")
            text(frame, Kind::ClickPress, v, "the path of an element");
        else if (kind == "ad")
            ad(frame, v, format);
        else
            text(frame, Kind::Type, v, "the text to type");
    }

    // Says which keys may stand beside the kind, apart from "frame". A click or typed text falls
    // through to the last line and accepts none.
    static bool allowed(const std::string& kind, const std::string& key) {
        if (kind == "touch") return key == "world" || key == "screen" || key == "finger";
        if (kind == "mouse") return key == "world" || key == "screen";
        if (kind == "ad") return key == "format";
        return kind == "drag" && (key == "space" || key == "finger");
    }

    int fingerOf(const json& e) {
        if (!e.contains("finger")) return 0;
        const json& f = e["finger"];
        if (auto n = wholeNumber(f, 0, kFingers - 1)) return static_cast<int>(*n);
        PathStep step(ctx_, "finger");
        ctx_.error("a finger number from 0 to " + std::to_string(kFingers - 1), f);
        return 0;
    }

    std::optional<AdFormat> adFormat(const json& e) {
        PathStep step(ctx_, "format");
        if (!e.contains("format")) {
            ctx_.error("expected the format beside it: banner, interstitial or rewarded");
            return std::nullopt;
        }
        auto format = named(kAdFormats, e["format"]);
        if (!format) ctx_.error("banner, interstitial or rewarded", e["format"]);
        return format;
    }

    void ad(long frame, const json& v, std::optional<AdFormat> format) {
        auto outcome = named(kAdOutcomes, v);
        if (!outcome) return ctx_.error("loaded, failedToLoad, earnedReward or closed", v);
        // adFormat has already reported the missing or unknown format, so nothing more is said
        // here.
        if (!format) return;
        ScriptAction a{frame, Kind::Ad, Space::Current, {}, {}};
        a.adFormat = *format;
        a.adOutcome = *outcome;
        out_.push_back(a);
    }

    void unknownKey(const std::string& key) {
        PathStep step(ctx_, key);
        ctx_.error("unknown key");
    }

    // Reads the point beside a touch or mouse event. With neither key it returns `given` false and
    // leaves it to add to decide whether that is an error.
    Pointed point(const json& e) {
        const bool world = e.contains("world"), screen = e.contains("screen");
        Pointed p;
        if (!world && !screen) return p;
        p.given = true;
        if (world && screen) {
            ctx_.error("expected either \"world\" or \"screen\", not both");
            return p;
        }
        p.space = world ? Space::World : Space::Screen;
        p.ok = vec(e, world ? "world" : "screen", p.point);
        return p;
    }

    Space dragSpace(const json& e) {
        if (!e.contains("space") || e["space"] == "world") return Space::World;
        if (e["space"] == "screen") return Space::Screen;
        PathStep step(ctx_, "space");
        ctx_.error("world or screen", e["space"]);
        return Space::World;
    }

    void touch(long frame, const json& v, const Pointed& at, int finger) {
        static const std::array<std::pair<const char*, Kind>, 4> phases{
            {{"began", Kind::Press}, {"moved", Kind::Move}, {"ended", Kind::Release}, {"canceled", Kind::Cancel}}};
        if (v == "stationary") return; // a held touch stays where it is
        // Only began and moved need a point. An ended touch without one is released where the
        // finger last was, and a cancel ignores its point when fed.
        for (const auto& [name, kind] : phases)
            if (v == name) return add(frame, kind, at, kind == Kind::Press || kind == Kind::Move, finger);
        ctx_.error("began, moved, stationary, ended or canceled", v);
    }

    void mouse(long frame, const json& v, const Pointed& at) {
        if (v == "down") return add(frame, Kind::Press, at, true);
        if (v == "up") return add(frame, Kind::Release, at, true);
        ctx_.error("down or up", v);
    }

    void add(long frame, Kind kind, const Pointed& at, bool pointRequired, int finger = 0) {
        // A point that was given but is bad has its error already, so the action is dropped
        // without a second one.
        if (at.given && !at.ok) return;
        if (!at.given && pointRequired)
            return ctx_.error("expected a point beside it: \"world\": [x, y] or \"screen\": [px, py]");
        out_.push_back({frame, kind, at.given ? at.space : Space::Current, at.point, {}, finger});
    }

    // Expands a drag into frames + 2 actions. With frame 20 and frames 15, the press is at 20, the
    // moves at 21 to 35 and the release at 36. Going from [0, 0] to [10, 0], the third move is at
    // 3/15 of the way, [2, 0], and the last one is exactly at `to`.
    void drag(long frame, const json& v, Space space, int finger) {
        if (!v.is_object()) return ctx_.error("{\"from\": [x, y], \"to\": [x, y], \"frames\": N}", v);
        for (const auto& [key, value] : v.items())
            if (key != "from" && key != "to" && key != "frames") unknownKey(key);
        Vec2 from, to;
        if (!vec(v, "from", from) || !vec(v, "to", to)) return;
        PathStep step(ctx_, "frames");
        if (!v.contains("frames")) return ctx_.error("expected the number of frames the drag takes");
        const auto n = wholeNumber(v["frames"], 1, InputScript::kLongestDrag);
        if (!n) return ctx_.error("a whole number of frames from 1 to " + std::to_string(InputScript::kLongestDrag), v["frames"]);
        const int frames = static_cast<int>(*n);
        // The release comes one frame after the last move, hence the + 1: from frame 215990 a drag
        // of 9 frames ends at 216000 and fits, while one of 10 does not.
        if (frame + frames + 1 > InputScript::kLastFrame)
            return ctx_.error("expected a drag that ends by frame " + std::to_string(InputScript::kLastFrame));
        out_.push_back({frame, Kind::Press, space, from, {}, finger});
        for (int k = 1; k <= frames; ++k)
            out_.push_back({frame + k, Kind::Move, space, Vec2::lerp(from, to, float(k) / float(frames)), {}, finger});
        out_.push_back({frame + frames + 1, Kind::Release, space, to, {}, finger});
    }

    void text(long frame, Kind kind, const json& v, const char* expected) {
        // An empty string is refused as a click path but accepted as typed text.
        if (!v.is_string() || (kind == Kind::ClickPress && v.get<std::string>().empty()))
            return ctx_.error(expected, v);
        const std::string t = v.get<std::string>();
        out_.push_back({frame, kind, Space::Current, {}, t});
        if (kind == Kind::ClickPress) out_.push_back({frame + 1, Kind::ClickRelease, Space::Current, {}, t});
    }

    bool vec(const json& parent, const std::string& key, Vec2& out) {
        PathStep step(ctx_, key);
        if (!parent.contains(key)) {
            ctx_.error("expected [x, y]");
            return false;
        }
        // readValue reports its problems to the context, so success is judged by whether the error
        // count has grown.
        const size_t before = ctx_.errors().size();
        readValue(out, parent[key], ctx_);
        return ctx_.errors().size() == before;
    }

    LoadContext ctx_;
    std::vector<ScriptAction> out_;
};
} // namespace

InputScript InputScript::parse(const nlohmann::json& doc, const std::string& file) {
    Parser parser(file);
    InputScript script;
    script.actions_ = parser.run(doc);
    // All the problems have been collected by now, but only the first is thrown.
    if (!parser.context().ok()) throw LoadError(parser.context().errors().front());
    // Drags and clicks add actions for later frames ahead of the next event's, so file order is
    // not frame order: a touch at 25 must go between the moves of a drag from 20 to 36. The sort
    // has to be stable to keep a press before a release written after it for the same frame.
    std::stable_sort(script.actions_.begin(), script.actions_.end(),
                     [](const ScriptAction& a, const ScriptAction& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::load(const std::string& path) {
    std::string error;
    auto doc = JsonFile::read(path, error);
    if (!doc) throw LoadError(error);
    return parse(*doc, path);
}

// Feeds each action once, since next_ only goes forward. After feed(9), feed(12) also catches up
// on 10 and 11, while a repeated or earlier frame feeds nothing new.
void InputScript::feed(long frame) {
    while (next_ < actions_.size() && actions_[next_].frame <= frame) apply(actions_[next_++]);
}

// Gives the point in screen pixels, or nothing when a world point has no main camera to go
// through. World points are taken on the plane z = 0.
std::optional<Vec2> InputScript::screenPoint(const ScriptAction& a) const {
    switch (a.space) {
    case Space::Screen: return a.point;
    case Space::Current: return where(a.finger);
    case Space::World:
        if (Camera* camera = Camera::main()) {
            Vec3 s = camera->worldToScreenPoint(Vec3{a.point.x, a.point.y, 0.f});
            return Vec2{s.x, s.y};
        }
        Log::write("input script: frame " + std::to_string(a.frame) + ": no main camera for a world point");
        return std::nullopt;
    }
    return std::nullopt;
}

Vec2 InputScript::where(int finger) const {
    auto it = fingerAt_.find(finger);
    return it != fingerAt_.end() ? it->second : Input::mousePosition();
}

void InputScript::apply(const ScriptAction& a) {
    switch (a.kind) {
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
        // Without a point the action is skipped, and the finger's remembered place stays as it
        // was.
        if (auto p = screenPoint(a)) {
            if (a.kind == Kind::Press)
                Input::pressed(*p, a.finger);
            else if (a.kind == Kind::Move)
                Input::moved(*p, a.finger);
            else
                Input::released(*p, a.finger);
            // Remembered here because Input only queues the event: until the next beginFrame its
            // own position is still the old one, and it follows the primary pointer alone.
            fingerAt_[a.finger] = *p;
        }
        break;
    case Kind::Cancel: Input::canceled(a.finger); break;
    case Kind::ClickPress:
        // Clears the point of an earlier click, so that when this element is not found the
        // matching ClickRelease does nothing.
        clickPoint_.reset();
        if (auto rect = ScreenRects::ofPath(a.text)) {
            clickPoint_ = rect->center();
            Input::pressed(*clickPoint_);
            // Clicks use Input's default finger 0, so a later touch on finger 0 without a point
            // continues from here.
            fingerAt_[0] = *clickPoint_;
        } else {
            Log::write("input script: frame " + std::to_string(a.frame) + ": nothing on screen at " + a.text);
        }
        break;
    case Kind::ClickRelease:
        // Releases at the point that was pressed, even if the element has moved or vanished since
        // then.
        if (clickPoint_) Input::released(*clickPoint_);
        clickPoint_.reset();
        break;
    case Kind::Type: TextInput::type(a.text); break;
    case Kind::Ad:
        if (!Services::theAds().decide(a.adFormat, a.adOutcome))
            Log::write("input script: frame " + std::to_string(a.frame) + ": no scripted ad waits for that outcome");
        break;
    }
}

} // namespace eng
