// Files a hostile or careless hand could write: each is refused with one message naming the
// file and the JSON path, quickly, without exhausting the stack or the memory.
#include "support/GameProgram.hpp"

#include "engine/app/EngineComponents.hpp"
#include "engine/core/AssetLocator.hpp"
#include "engine/core/Scene.hpp"
#include "engine/scene_io/JsonFile.hpp"
#include "engine/scene_io/PrefabLibrary.hpp"
#include "engine/scene_io/SceneLoader.hpp"

#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Expects the parse to fail and returns its message. The input is cut to 80 characters in the
// failure output because some cases are tens of thousands of characters long.
std::string parseProblem(const std::string& text) {
    std::string error;
    EXPECT_FALSE(eng::JsonFile::parse(text, "f.json", error).has_value()) << text.substr(0, 80);
    return error;
}

TEST(JsonFiles, DeepNestingIsRefusedWhileParsingWithFileAndPath) {
    struct Case {
        std::string text;
        std::string says;
    };
    // The second and third texts are never closed. They must still be reported as too deep and not
    // as broken JSON, so the depth check has to act while parsing, before the end of the text is
    // reached.
    const std::vector<Case> cases{
        {repeated("[", 47000) + repeated("]", 47000), "f.json: " + repeated("[0]", 100) + ": nested too deeply"},
        {R"({"objects": [)" + repeated(R"({"children": [)", 20000),
         "f.json: objects[0].children[0].children[0]"},
        {R"({"a": [1, 2, {"b": )" + repeated("{\"c\": ", 200), "f.json: a[2].b.c.c.c"},
    };
    for (const Case& c : cases) {
        const std::string error = parseProblem(c.text);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The expected texts may therefore stop partway through a long path.
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error.substr(0, 200);
        EXPECT_NE(error.find("nested too deeply (more than 100 levels)"), std::string::npos) << error.substr(0, 200);
    }
    // The counterpart to the refusals: 99 closed levels stay under the limit and must parse.
    std::string error;
    EXPECT_TRUE(eng::JsonFile::parse(repeated("[", 99) + repeated("]", 99), "f.json", error)) << error;
}

TEST(JsonFiles, EveryParseProblemNamesTheFile) {
    struct Case {
        std::string text;
        std::string says;
    };
    // 1e999 is well-formed JSON but too large for a double, so it is reported by its JSON path,
    // with "(top)" standing for the root value. Text that is not valid JSON has no path and gets a
    // line and column instead: in the fifth case the stray byte is the eighth character of the
    // line.
    const std::vector<Case> cases{
        {R"({"a": 1e999})", "f.json: a: not a usable number"},
        {R"({"events": [{"frame": 1}, {"frame": -1e999}]})", "f.json: events[1].frame: not a usable number"},
        {"[1e999]", "f.json: [0]: not a usable number"},
        {"1e999", "f.json: (top): not a usable number"},
        {"{\"a\": \"\xff\"}", "f.json: line 1, column 8: not valid JSON"},
        {"{\"a\":\n tru}", "f.json: line 2, column"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseProblem(c.text).rfind(c.says, 0), 0u) << parseProblem(c.text);
}

TEST(JsonFiles, AnEndlessOrHugeFileIsRefusedAtTheSizeLimit) {
    std::string error;
    // /dev/zero never reaches an end, so this call returns only if reading stops by itself at the
    // limit.
    EXPECT_FALSE(eng::JsonFile::read("/dev/zero", error));
    EXPECT_EQ(error, "/dev/zero: larger than 16 MiB");
}

// An assets folder of its own for each test, holding the files it writes.
class HostileScenes : public ::testing::Test {
protected:
    void SetUp() override {
        eng::registerEngineComponents();
        dir_ = game_program::scratchFolder("plinkora-hostile-");
        fs::create_directories(dir_ / "scenes");
        fs::create_directories(dir_ / "prefabs");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Overwrites a file of the same name. The path is relative to the test's folder, and its
    // subfolder must be one that SetUp creates.
    void write(const std::string& file, const std::string& text) const { std::ofstream(dir_ / file) << text; }

    // The problems of loading scene "S" (none when it loads).
    std::vector<std::string> load(const std::string& sceneText) const {
        // Every call rewrites S.json and builds a new locator and prefab library, so a test can
        // change its prefab files between two loads without meeting what an earlier library held.
        write("scenes/S.json", sceneText);
        eng::AssetLocator assets(dir_.string(), dir_.string());
        eng::PrefabLibrary prefabs(assets);
        std::vector<std::string> errors;
        auto scene = eng::SceneLoader(assets, prefabs).load("S", -1, errors);
        // Holds for every load in these tests: a scene comes back exactly when no problem was
        // reported.
        EXPECT_EQ(scene == nullptr, !errors.empty());
        return errors;
    }

    static bool mentions(const std::vector<std::string>& errors, const std::string& text) {
        for (const std::string& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    fs::path dir_;
};

TEST_F(HostileScenes, AnObjectHierarchyDeeperThanFiftyLevelsIsRefused) {
    // Each prefab holds a chain of ten objects and an instance of the next, for 60 levels.
    for (int i = 0; i < 6; ++i) {
        // P0 to P4 each end in an instance of the next file, while P5 ends in a plain empty
        // object. The chain is therefore finite, and what gets refused is its depth and not a
        // cycle.
        const std::string next = i < 5 ? R"({"prefab": "P)" + std::to_string(i + 1) + R"("})" : "{}";
        write("prefabs/P" + std::to_string(i) + ".json",
              repeated(R"({"children": [)", 9) + next + repeated("]}", 9));
    }
    const auto errors = load(R"({"objects": [{"prefab": "P0"}]})");
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(mentions(errors, "objects nested too deeply (more than 50 levels)")) << errors.front();
    EXPECT_TRUE(mentions(errors, "P5.json: children[0]")) << errors.front();
    // The same files entered one prefab later lose one file's worth of levels, which is enough to
    // load without a problem.
    EXPECT_TRUE(load(R"({"objects": [{"prefab": "P1"}]})").empty()) << "50 levels are fine";
}

TEST_F(HostileScenes, APrefabInsideItselfIsReportedAtItsFirstReturn) {
    // Each goo holding two (or four) goo would otherwise multiply to the prefab depth limit.
    for (int children : {2, 4}) {
        // All but the last entry carry a trailing comma, so the list stays valid JSON. With
        // children = 2 it holds one Shell with a comma and one without.
        write("prefabs/Goo.json", R"({"name": "Goo", "children": [)" +
                                      repeated(R"({"prefab": "Shell"},)", children - 1) + R"({"prefab": "Shell"}]})");
        // Shell closes the circle back to Goo. The problem is expected at this place in
        // Shell.json, where Goo comes round again, and the message spells out the whole chain.
        write("prefabs/Shell.json", R"({"children": [{"prefab": "Goo"}]})");
        const auto errors = load(R"({"objects": [{"prefab": "Goo"}]})");
        ASSERT_FALSE(errors.empty());
        EXPECT_TRUE(mentions(errors, "Shell.json: children[0].prefab: prefab \"Goo\" contains itself (Goo > Shell > Goo)"))
            << errors.front();
        EXPECT_LE(errors.size(), 4u) << "one report per place, not one per copy";
    }
}

TEST_F(HostileScenes, EachLoadHasAnObjectBudget) {
    // Ten of ten of ten of ten of three: 30,000 objects, no cycle, well inside the depth limits.
    write("prefabs/L4.json", R"({"children": [{}, {}]})");
    // Each file lists the next level ten times: nine entries with a comma and one without.
    for (int level = 3; level >= 0; --level)
        write("prefabs/L" + std::to_string(level) + ".json",
              R"({"children": [)" + repeated(R"({"prefab": "L)" + std::to_string(level + 1) + R"("},)", 9) +
                  R"({"prefab": "L)" + std::to_string(level + 1) + R"("}]})");
    const auto errors = load(R"({"objects": [{"prefab": "L0"}]})");
    // The instances come to 1 + 10 + 100 + 1,000 + 10,000, and the two plain children in each L4
    // add another 20,000, so the budget of 20,000 runs out before the tree is complete.
    EXPECT_TRUE(mentions(errors, "more than 20000 objects in one load")) << (errors.empty() ? "" : errors.front());
    // Loading has to give up once the budget is spent, since a report for each object over it
    // would run to thousands.
    EXPECT_LE(errors.size(), 3u);
}

TEST_F(HostileScenes, ASecondOverrideOfOneComponentIsAnErrorAndBindingsResolveSafely) {
    write("prefabs/Btn.json", R"({"name": "Btn", "components": [{"type": "Button"}, {"type": "ScrollView"}]})");
    const std::string bindings = R"([{"call": "ScrollView.scrollToTop"}, {"call": "ScrollView.scrollToTop"}, {"call": "ScrollView.scrollToTop"}])";
    // "Button" and ":Button" are different JSON keys, so both survive parsing, yet they mean the
    // same component on the prefab's root. Only the loader can notice the clash, and it must
    // report it exactly once.
    const auto twice = load(R"({"objects": [{"prefab": "Btn", "set": {"Button": {"onClick": )" + bindings +
                            R"(}, ":Button": {"onClick": )" + bindings + "}}}]}");
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_NE(twice[0].find("S.json: objects[0].set.Button: one override per component; Button on \"Btn\" has one already"),
              std::string::npos)
        << twice[0];
    // The same three bindings under a single key load without a problem, so the error above comes
    // from the second override and not from binding one call several times.
    const auto once = load(R"({"objects": [{"prefab": "Btn", "set": {"Button": {"onClick": )" + bindings + "}}}]}");
    EXPECT_TRUE(once.empty()) << once.front();
}

TEST_F(HostileScenes, PhysicsAndTransformValuesOutsideTheirRangesAreRefusedWithFileAndPath) {
    const auto one = [](const std::string& object) { return R"({"objects": [)" + object + "]}"; };
    const auto with = [&one](const std::string& component) {
        return one(R"({"name": "Box", "components": [)" + component + "]}");
    };
    struct Case {
        std::string scene;
        std::string says;
    };
    const std::vector<Case> cases{
        {one(R"({"position": [3.5e38, 0]})"), "S.json: objects[0].position[0]: expected a number from -10000 to 10000"},
        {one(R"({"position": [0, 1e300, 0]})"), "S.json: objects[0].position[1]: expected a number from -10000 to 10000"},
        {one(R"({"rotation": 1e30})"), "S.json: objects[0].rotation: expected a number from -36000 to 36000"},
        {one(R"({"scale": [1e9, 1]})"), "S.json: objects[0].scale[0]: expected a number from -1000 to 1000"},
        {with(R"({"type": "BoxCollider2D", "size": [3.5e38, 1]})"),
         "S.json: objects[0].components[0].size[0]: expected a number from 0 to 1000"},
        {with(R"({"type": "BoxCollider2D", "offset": [0, -3.5e38]})"),
         "S.json: objects[0].components[0].offset[1]: expected a number from -1000 to 1000"},
        {with(R"({"type": "CircleCollider2D", "radius": 3.5e38})"),
         "S.json: objects[0].components[0].radius: expected a number from 0 to 1000"},
        {with(R"({"type": "CircleCollider2D", "radius": -1})"), "objects[0].components[0].radius: expected a number from 0"},
        {with(R"({"type": "CapsuleCollider2D", "size": [1, -2]})"), "objects[0].components[0].size[1]: expected"},
        {with(R"({"type": "PolygonCollider2D", "points": [[0, 0], [1e30, 0], [0, 1]]})"),
         "objects[0].components[0].points[1][0]: expected a number from -1000 to 1000"},
        {with(R"({"type": "EdgeCollider2D", "points": [[0, 0], [1, -1e7]]})"), "objects[0].components[0].points[1][1]: expected"},
        {with(R"({"type": "Rigidbody2D", "angularDamping": -1})"),
         "objects[0].components[0].angularDamping: expected a number from 0 to 1000, got -1"},
        {with(R"({"type": "Rigidbody2D", "linearDamping": -0.5})"), "objects[0].components[0].linearDamping: expected"},
        {with(R"({"type": "Rigidbody2D", "gravityScale": 3.5e38})"),
         "objects[0].components[0].gravityScale: expected a number from -100 to 100"},
        {with(R"({"type": "Rigidbody2D", "mass": 0})"), "objects[0].components[0].mass: expected a number from 0.001 to 10000"},
        {with(R"({"type": "RectTransform", "sizeDelta": [1e300, 5]})"),
         "objects[0].components[0].sizeDelta[0]: expected a number from -100000 to 100000"},
        // Any number a float cannot hold, whatever its field.
        {with(R"({"type": "SpriteRenderer", "size": [1e39, 1]})"),
         "objects[0].components[0].size[0]: expected a number from -3.40282e+38 to 3.40282e+38"},
    };
    for (const Case& c : cases) {
        const auto errors = load(c.scene);
        ASSERT_EQ(errors.size(), 1u) << c.scene;
        EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    }
    EXPECT_TRUE(load(with(R"({"type": "Rigidbody2D", "angularDamping": 0.5, "mass": 0.45, "gravityScale": -2})")).empty());
    EXPECT_TRUE(load(one(R"({"position": [-10000, 10000, 3], "scale": -2, "rotation": 720})")).empty());
}

TEST_F(HostileScenes, AnObjectHoldsAtMostThirtyTwoComponents) {
    std::string many;
    for (int i = 0; i < 4000; ++i) many += std::string(i ? ", " : "") + R"({"type": "SpriteRenderer"})";
    const auto errors = load(R"({"objects": [{"name": "Heap", "components": [)" + many + "]}]}");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("S.json: objects[0].components: at most 32 components on one object, got 4000"),
              std::string::npos)
        << errors[0];
    write("prefabs/Two.json", R"({"components": [{"type": "SpriteRenderer"}, {"type": "SpriteRenderer"}]})");
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += std::string(i ? ", " : "") + R"({"type": "SpriteRenderer"})";
    EXPECT_TRUE(load(R"({"objects": [{"prefab": "Two", "components": [)" + thirty + "]}]}").empty()) << "32 are fine";
    EXPECT_FALSE(load(R"({"objects": [{"prefab": "Two", "components": [)" + thirty + R"(, {"type": "SpriteRenderer"}]}]})")
                     .empty())
        << "the prefab's own count too";
}

} // namespace
