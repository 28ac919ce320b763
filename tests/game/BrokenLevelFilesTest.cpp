// A level whose reachable files are broken: the prefabs its objects name (and the ones those
// name), its animator controllers and the sound mixers are checked when the level loads, and
// a broken one ends a headless run with exit 2 and one line naming it, before the first frame.
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BrokenLevelFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = game_program::scratchFolder("plinkora-broken-");
        fs::copy(PLINKORA_ASSETS, dir_ / "assets", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Replaces the first `from` in an asset file with `to`.
    void spoil(const std::string& file, const std::string& from, const std::string& to) const {
        const fs::path path = dir_ / "assets" / file;
        std::string text = readText(path);
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " in " << file;
        std::ofstream(path) << text.replace(at, from.size(), to);
    }

    struct Outcome {
        int exitCode = -1;
        std::string lastLine;
    };
    Outcome run(const std::string& scene, int frames) const {
        const fs::path err = dir_ / "err.txt";
        const std::string command = "timeout 120 '" + std::string(PLINKORA_BINARY) + "' --headless --assets '" +
                                    (dir_ / "assets").string() + "' --scene " + scene + " --frames " +
                                    std::to_string(frames) + " >/dev/null 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        Outcome out;
        out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(err);
        for (std::string line; std::getline(in, line);) out.lastLine = line;
        return out;
    }

    fs::path dir_;
};

TEST_F(BrokenLevelFiles, ABrokenFileTheLevelCanReachEndsTheRunWithExitTwoNamingIt) {
    struct Case {
        const char* what;
        std::string file, from, to;
        std::string says;
    };
    const std::vector<Case> cases{
        // Level5's droppers name the falling hazard they drop.
        {"a prefab a prefab names", "prefabs/FallingHazard.json", R"("angularDamping": 0.5)", R"("angularDamping": -1)",
         "FallingHazard.json: components[1].angularDamping: expected a number from 0 to 1000, got -1"},
        {"an animator controller", "animations/levelPauseMenu.json", R"("type": "trigger")", R"("type": "sometimes")",
         "levelPauseMenu.json: parameters[0].type"},
        {"a sound mixer", "mixers/MainMixer.json", R"("parent": "Master")", R"("parent": 7)", "MainMixer.json: groups[1].parent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string original = readText(dir_ / "assets" / c.file);
        spoil(c.file, c.from, c.to);
        const Outcome r = run("Level5", 5);
        std::ofstream(dir_ / "assets" / c.file) << original;
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.lastLine.find(c.says), std::string::npos) << r.lastLine;
    }
    EXPECT_EQ(run("Level5", 5).exitCode, 0) << "the files as they ship play";
}

TEST_F(BrokenLevelFiles, ALaterSceneWithABrokenFileEndsTheRunWhenItIsAskedFor) {
    // The main menu is fine; the tutorial its play button leads a new player to is not, so
    // it is not entered and the run says why.
    spoil("scenes/tutorialLevel.json", R"("name")", R"("name": 5, "x")");
    std::ofstream(dir_ / "play.json") << R"({"events": [{"frame": 60, "click": "Canvas/Menu/PlayButton"}]})";
    const Outcome r = run("MainMenu --input '" + (dir_ / "play.json").string() + "'", 400);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.lastLine.find("tutorialLevel.json: objects[0].x: one of the object keys"), std::string::npos)
        << r.lastLine;
}

} // namespace
