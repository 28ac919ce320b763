// The input script's reading and the state dump's shape.
#include "engine/core/GameObject.hpp"
#include "support/Harness.hpp"

#include "engine/inspect/InputScript.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene_io/LoadError.hpp"

#include <gtest/gtest.h>

namespace {
using eng::ScriptAction;
using Kind = ScriptAction::Kind;
using Space = ScriptAction::Space;
using Actions = std::vector<ScriptAction>;

// Takes one event or several separated by commas and wraps them into a whole script. "s.json" is
// only the name that error messages carry, and no file is read.
Actions parsed(const std::string& events) {
    return eng::InputScript::parse(nlohmann::json::parse("{\"events\": [" + events + "]}"), "s.json").actions();
}

TEST(InputScript, EventsBecomeActionsAtTheirFrames) {
    struct Case {
        std::string events;
        Actions expected;
    };
    // The values are frame, kind, space, point, text, finger, ad format and ad event, and those
    // left out keep their defaults, such as finger 0. A drag presses on its own frame, moves in
    // equal steps and releases one frame after the last move: two frames from (0,0) to (4,2) at
    // frame 10 give moves to (2,1) at 11 and (4,2) at 12, then a release at 13. A click takes two
    // frames and carries only the element's path. The last case shows sorting by frame, with b
    // staying before c on frame 9.
    const std::vector<Case> cases{
        {R"({"frame": 3, "touch": "began", "world": [1, 2]})", {{3, Kind::Press, Space::World, {1, 2}, ""}}},
        {R"({"frame": 4, "touch": "moved", "screen": [10, 20]})", {{4, Kind::Move, Space::Screen, {10, 20}, ""}}},
        {R"({"frame": 5, "touch": "stationary"})", {}},
        {R"({"frame": 6, "touch": "ended"})", {{6, Kind::Release, Space::Current, {}, ""}}},
        {R"({"frame": 7, "touch": "canceled"})", {{7, Kind::Cancel, Space::Current, {}, ""}}},
        {R"({"frame": 7, "touch": "began", "world": [1, 2], "finger": 1})", {{7, Kind::Press, Space::World, {1, 2}, "", 1}}},
        {R"({"frame": 7, "touch": "ended", "finger": 2})", {{7, Kind::Release, Space::Current, {}, "", 2}}},
        {R"({"frame": 1, "drag": {"from": [0, 0], "to": [2, 0], "frames": 1}, "finger": 1})",
         {{1, Kind::Press, Space::World, {0, 0}, "", 1},
          {2, Kind::Move, Space::World, {2, 0}, "", 1},
          {3, Kind::Release, Space::World, {2, 0}, "", 1}}},
        {R"({"frame": 8, "mouse": "down", "screen": [5, 6]})", {{8, Kind::Press, Space::Screen, {5, 6}, ""}}},
        {R"({"frame": 9, "mouse": "up", "screen": [5, 6]})", {{9, Kind::Release, Space::Screen, {5, 6}, ""}}},
        {R"({"frame": 10, "drag": {"from": [0, 0], "to": [4, 2], "frames": 2}})",
         {{10, Kind::Press, Space::World, {0, 0}, ""},
          {11, Kind::Move, Space::World, {2, 1}, ""},
          {12, Kind::Move, Space::World, {4, 2}, ""},
          {13, Kind::Release, Space::World, {4, 2}, ""}}},
        {R"({"frame": 0, "drag": {"from": [0, 0], "to": [8, 0], "frames": 1}, "space": "screen"})",
         {{0, Kind::Press, Space::Screen, {0, 0}, ""},
          {1, Kind::Move, Space::Screen, {8, 0}, ""},
          {2, Kind::Release, Space::Screen, {8, 0}, ""}}},
        {R"({"frame": 40, "click": "Canvas/Panel/Next"})",
         {{40, Kind::ClickPress, Space::Current, {}, "Canvas/Panel/Next"},
          {41, Kind::ClickRelease, Space::Current, {}, "Canvas/Panel/Next"}}},
        {R"({"frame": 50, "type": "Alice"})", {{50, Kind::Type, Space::Current, {}, "Alice"}}},
        {R"({"frame": 60, "ad": "earnedReward", "format": "rewarded"})",
         {{60, Kind::Ad, Space::Current, {}, "", 0, eng::AdFormat::Rewarded, eng::AdEventKind::EarnedReward}}},
        {R"({"frame": 61, "ad": "failedToLoad", "format": "interstitial"})",
         {{61, Kind::Ad, Space::Current, {}, "", 0, eng::AdFormat::Interstitial, eng::AdEventKind::FailedToLoad}}},
        {R"({"frame": 9, "type": "b"}, {"frame": 2, "type": "a"}, {"frame": 9, "type": "c"})",
         {{2, Kind::Type, Space::Current, {}, "a"},
          {9, Kind::Type, Space::Current, {}, "b"},
          {9, Kind::Type, Space::Current, {}, "c"}}},
    };
    // Whole lists are compared, so an extra, missing or misplaced action fails too. "stationary"
    // has to produce none at all.
    for (const Case& c : cases) EXPECT_EQ(parsed(c.events), c.expected) << c.events;
}

TEST(InputScript, ABadScriptNamesTheFileAndTheJsonPath) {
    struct Case {
        std::string script;
        std::string says;
    };
    // `says` is a fragment of the message. The first two cases include the file name, while the
    // rest start at the JSON path of the offending value. The limits differ by field: "frame"
    // starts at 0, but a drag's "frames" starts at 1, since a drag needs at least one move.
    // "finger" goes from 0 to 9 and belongs to touches and drags, so beside "mouse" it is an
    // unknown key.
    const std::vector<Case> cases{
        {R"({"moves": []})", "s.json: (top): expected {\"events\": [...]}"},
        {R"({"events": [{"touch": "began", "world": [0, 0]}]})", "s.json: events[0].frame: expected a frame number"},
        {R"({"events": [{"frame": -1, "type": "x"}]})", "events[0].frame: expected a whole number of frames from 0"},
        {R"({"events": [{"frame": 1}]})", "events[0]: expected one of touch, mouse, drag, click, type or ad"},
        {R"({"events": [{"frame": 1, "type": "x", "click": "A"}]})",
         "events[0]: expected one of touch, mouse, drag, click, type or ad, got both"},
        {R"({"events": [{"frame": 1, "touch": "hover", "world": [0, 0]}]})",
         "events[0].touch: expected began, moved, stationary"},
        {R"({"events": [{"frame": 1, "touch": "began"}]})", "events[0].touch: expected a point"},
        {R"({"events": [{"frame": 1, "touch": "began", "world": [0]}]})", "events[0].world: expected [x, y]"},
        {R"({"events": [{"frame": 1, "touch": "began", "world": [0, 0], "screen": [0, 0]}]})",
         "events[0]: expected either"},
        {R"({"events": [{"frame": 1, "mouse": "down", "screen": [0, 0], "speed": 2}]})",
         "events[0].speed: unknown key"},
        {R"({"events": [{"frame": 1, "drag": {"from": [0, 0], "to": [1, 1], "frames": 0}}]})",
         "events[0].drag.frames: expected a whole number of frames from 1"},
        {R"({"events": [{"frame": 1, "drag": {"from": [0, 0], "to": [1, 1], "frames": 3}, "space": "sky"}]})",
         "events[0].space: expected world or screen"},
        {R"({"events": [{"frame": 1, "click": ""}]})", "events[0].click: expected the path of an element"},
        {R"({"events": [{"frame": 1, "touch": "began", "world": [0, 0], "finger": -1}]})",
         "events[0].finger: expected a finger number from 0 to 9"},
        {R"({"events": [{"frame": 1, "touch": "began", "world": [0, 0], "finger": "two"}]})",
         "events[0].finger: expected a finger number"},
        {R"({"events": [{"frame": 1, "mouse": "down", "screen": [0, 0], "finger": 1}]})",
         "events[0].finger: unknown key"},
        {R"({"events": [{"frame": 1, "ad": "watched", "format": "rewarded"}]})",
         "events[0].ad: expected loaded, failedToLoad, earnedReward or closed"},
        {R"({"events": [{"frame": 1, "ad": "loaded"}]})", "events[0].format: expected the format beside it"},
        {R"({"events": [{"frame": 1, "ad": "loaded", "format": "video"}]})",
         "events[0].format: expected banner, interstitial or rewarded"},
    };
    for (const Case& c : cases) {
        try {
            // Each script is well-formed JSON, so an exception here comes from the script's own
            // checks. If parse() returns, the next line records a failure and the loop goes on
            // with the remaining cases.
            eng::InputScript::parse(nlohmann::json::parse(c.script), "s.json");
            ADD_FAILURE() << "accepted: " << c.script;
        } catch (const eng::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// Returns the first object with that path, or null when there is none. The pointer leads into
// `dump`, so it is valid only while that value lives unchanged, which rules out passing a
// temporary.
const nlohmann::json* objectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

TEST(StateDump, ListsEveryObjectWithItsComponentsAndTheOutsideWorld) {
    // The store starts with one entry, so the dump's "store" can be compared as a whole further
    // down.
    Harness h({{"stars", 7}});
    h.load("Sandbox");
    // Switching off the parent alone gives its child Face the telling combination: active itself,
    // but not in the hierarchy.
    h.find("GreenGoo")->setActive(false);
    eng::Log::write("sandbox ready");
    eng::Services::theVibration().vibrate(50);
    eng::Services::theLinks().open("https://example.com/store");
    // Three steps of 1/60 s account for the frame number 3 and the time of 0.05 s expected from
    // the dump.
    h.step(3);

    nlohmann::json d = h.dump();
    EXPECT_EQ(d["frame"], 3);
    // A tolerance is needed because the time is a sum of rounded frame lengths.
    EXPECT_NEAR(d["time"].get<double>(), 3.0 / 60.0, 1e-6);
    EXPECT_EQ(d["timeScale"], 1.0);
    EXPECT_EQ(d["scene"], (nlohmann::json{{"name", "Sandbox"}, {"buildIndex", -1}}));
    EXPECT_EQ(d["flags"], (nlohmann::json{{"GameIsOver", false}, {"GameIsPaused", false}}));
    EXPECT_EQ(d["store"], (nlohmann::json{{"stars", 7}}));
    // Searched rather than compared whole, because other lines may be in the log too. The
    // vibrations and opened links have to match exactly.
    EXPECT_NE(std::find(d["log"].begin(), d["log"].end(), "sandbox ready"), d["log"].end());
    EXPECT_EQ(d["vibrations"], (nlohmann::json{50}));
    EXPECT_EQ(d["openedLinks"], (nlohmann::json{"https://example.com/store"}));

    // Parents come before their children, and inactive objects are listed too.
    std::vector<std::string> paths;
    for (const auto& o : d["objects"]) paths.push_back(o["path"]);
    // Gives an object's position in the list. A path that isn't there gives the list's size, which
    // is why the check below asks for less than that before relying on the number.
    auto at = [&](const std::string& p) { return std::find(paths.begin(), paths.end(), p) - paths.begin(); };
    ASSERT_LT(at("GreenGoo"), static_cast<long>(paths.size()));
    // The child comes directly after its parent, which is stricter than merely coming later in the
    // list.
    EXPECT_EQ(at("GreenGoo/Face"), at("GreenGoo") + 1);
    const nlohmann::json& face = *objectAt(d, "GreenGoo/Face");
    EXPECT_EQ(face["activeSelf"], true);
    EXPECT_EQ(face["activeInHierarchy"], false);
    EXPECT_EQ(face["name"], "Face");
    EXPECT_EQ(face["sprite"], "face_happy");

    const nlohmann::json& goo = *objectAt(d, "PinkGoo");
    // The sizes are asserted before elements are read by index, as reading past the end of a
    // constant JSON array is undefined.
    ASSERT_EQ(goo["position"].size(), 3u);
    ASSERT_EQ(goo["scale"].size(), 3u);
    ASSERT_FALSE(goo["components"].empty());
    EXPECT_EQ(goo["components"][0]["type"], "SpriteRenderer");
    EXPECT_EQ(goo["components"][0]["enabled"], true);
    EXPECT_EQ(goo["components"][0]["fields"]["sprite"], "goo_pink");
    ASSERT_EQ(goo["rect"].size(), 4u) << "a sprite has its rectangle on screen";
    EXPECT_GT(goo["rect"][2].get<float>(), 0.f);
    EXPECT_TRUE(goo["color"].is_array());
    EXPECT_EQ(h.label("Title"), objectAt(d, "Title")->at("text").get<std::string>());
    // Without this, the comparison above would also pass if both ways of reading the title gave an
    // empty text.
    EXPECT_FALSE(h.label("Title").empty());
}

TEST(TestHarness, ATouchOnTheDraggableMovesItAndAClickTapsTheElementCentre) {
    Harness h;
    h.load("Sandbox");
    h.step();
    // Copied before the drag, since the target's own position is about to change.
    const eng::Vec3 start = h.find("DragTarget")->transform().position();
    // The points are in world units, and the object is expected to move by the same offset as the
    // pointer: 3 to the left and 1 up.
    h.drag({start.x, start.y}, {start.x - 3.f, start.y + 1.f}, 10);
    const eng::Vec3 end = h.find("DragTarget")->transform().position();
    EXPECT_NEAR(end.x, start.x - 3.f, 1e-3f);
    EXPECT_NEAR(end.y, start.y + 1.f, 1e-3f);

    // These points are in screen coordinates and start away from the target. The position is then
    // compared exactly, because an object that isn't picked up must not move at all.
    h.dragScreen({10.f, 700.f}, {640.f, 360.f}, 5);
    EXPECT_EQ(h.find("DragTarget")->transform().position(), end) << "a drag that starts elsewhere moves nothing";

    // click() reports an unknown element by returning false, so its result has to be checked
    // before anything is read from the pointer.
    EXPECT_FALSE(h.click("NoSuchThing"));
    ASSERT_TRUE(h.click("PinkGoo"));
    // The click leaves the pointer where it tapped, so the object's world position, converted to
    // the screen, should match it to within half a unit.
    const eng::Vec2 centre =
        Harness::toScreen({h.find("PinkGoo")->transform().position().x, h.find("PinkGoo")->transform().position().y});
    EXPECT_NEAR(eng::Input::mousePosition().x, centre.x, 0.5f);
    EXPECT_NEAR(eng::Input::mousePosition().y, centre.y, 0.5f);
}

} // namespace
