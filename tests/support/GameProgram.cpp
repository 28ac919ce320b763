/*
 * Runs the game binary through the shell and reads back the JSON state it dumps. play() writes its
 * events to a script and hands over to run(); object() and controlsOffScreen() then search the
 * returned dump without touching the game.
 */
#include "support/GameProgram.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace game_program {

nlohmann::json play(const std::filesystem::path& dir, const std::string& arguments, const std::string& events) {
    const std::filesystem::path script = dir / "input.json";
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the game starts.
    std::ofstream(script) << R"({"events": )" << events << "}";
    return run(dir, arguments, script);
}

nlohmann::json run(const std::filesystem::path& dir, const std::string& arguments, const std::filesystem::path& script) {
    const std::filesystem::path dump = dir / "dump.json";
    // `arguments` goes in unquoted so that the shell splits it into separate options.
    const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless " + arguments + " --input '" +
                                script.string() + "' --dump '" + dump.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(dump);
    // With exceptions off, a missing or broken dump gives a discarded value instead of a throw.
    return nlohmann::json::parse(in, nullptr, false);
}

std::filesystem::path scratchFolder(const std::string& prefix) {
    // Works only while a test is running; outside one, current_test_info() is null.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto dir = std::filesystem::temp_directory_path() / (prefix + test + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The result points into `dump`, which must outlive it; the static null serves paths that are not
// found.
const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    static const nlohmann::json none;
    return none;
}

std::vector<std::string> controlsOffScreen(const nlohmann::json& dump, const std::string& path, int width, int height) {
    const auto within = [](const std::string& p, const std::string& root) {
        // The added slash keeps siblings apart: under "Menu", "Menu/Play" counts but "Menu2" does
        // not.
        return p == root || p.rfind(root + "/", 0) == 0;
    };
    std::vector<std::string> scrolling, off;
    for (const auto& o : dump["objects"])
        for (const auto& c : o["components"])
            if (c["type"] == "ScrollView") scrolling.push_back(o["path"].get<std::string>() + "/");
    for (const auto& o : dump["objects"]) {
        const std::string p = o["path"];
        if (!within(p, path) || !o["activeInHierarchy"].get<bool>() || !o.contains("interactable")) continue;
        bool scrolls = false;
        for (const std::string& view : scrolling) scrolls = scrolls || p.rfind(view, 0) == 0;
        const auto& r = o["rect"];
        const float x = r[0], y = r[1], w = r[2], h = r[3];
        // Half a pixel of slack absorbs rounding: on a 1280 wide screen a right edge at 1280.4
        // passes and one at 1280.6 does not.
        const bool inside = x >= -0.5f && y >= -0.5f && x + w <= width + 0.5f && y + h <= height + 0.5f;
        if (!scrolls && !inside) off.push_back(p);
    }
    return off;
}

} // namespace game_program
