#pragma once
// Runs the game program headless with an input script and reads back its state dump, as a
// player's session (or a tool outside the project) would drive it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class LevelProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("plinkora-level-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Plays `scene` headless for `frames` frames with the input `events` (a JSON array) and
    // any `extra` arguments; the dump at the end.
    nlohmann::json play(const std::string& scene, const std::string& events, int frames,
                        const std::string& extra = "") const {
        const std::filesystem::path script = dir_ / "input.json", dump = dir_ / "dump.json";
        std::ofstream(script) << R"({"events": )" << events << "}";
        const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless --scene " + scene +
                                    " --frames " + std::to_string(frames) + " --input '" + script.string() +
                                    "' --dump '" + dump.string() + "' " + extra + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
        std::ifstream in(dump);
        return nlohmann::json::parse(in);
    }
    static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o;
        static const nlohmann::json none;
        return none;
    }
    // The reflected fields of the first component of `type` on the object at `path`.
    static const nlohmann::json& fields(const nlohmann::json& dump, const std::string& path, const std::string& type) {
        for (const auto& c : object(dump, path)["components"])
            if (c["type"] == type) return c["fields"];
        static const nlohmann::json none;
        return none;
    }

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};
