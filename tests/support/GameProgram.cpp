#include "support/GameProgram.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace game_program {

nlohmann::json play(const std::filesystem::path& dir, const std::string& arguments, const std::string& events) {
    const std::filesystem::path script = dir / "input.json";
    std::ofstream(script) << R"({"events": )" << events << "}";
    return run(dir, arguments, script);
}

nlohmann::json run(const std::filesystem::path& dir, const std::string& arguments, const std::filesystem::path& script) {
    const std::filesystem::path dump = dir / "dump.json";
    const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless " + arguments + " --input '" +
                                script.string() + "' --dump '" + dump.string() + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(dump);
    return nlohmann::json::parse(in, nullptr, false);
}

std::filesystem::path scratchFolder(const std::string& prefix) {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto dir = std::filesystem::temp_directory_path() / (prefix + test + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

const nlohmann::json& object(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    static const nlohmann::json none;
    return none;
}

} // namespace game_program
