// The engine log: what it keeps for the dump, what it writes out, and how it folds a line
// written every frame.
#include "support/Harness.hpp"

#include "engine/core/Log.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> fileLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class LogLines : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::clear();
        eng::Log::setQuiet(true);
    }
    void TearDown() override {
        eng::Log::setFile("");
        eng::Log::clear();
        fs::remove(file_);
    }
    fs::path file_ = fs::temp_directory_path() / ("plinkora-log-" + std::to_string(getpid()) + ".txt");
};

TEST_F(LogLines, ALineRepeatedFrameAfterFrameIsKeptOnceWithItsCount) {
    ASSERT_TRUE(eng::Log::setFile(file_.string()));
    eng::Log::write("Pause");
    for (int frame = 0; frame < 1500; ++frame) eng::Log::write("isGameOver False");
    eng::Log::write("Pause");
    eng::Log::write("Pause");
    eng::Log::write("LEVEL INDEX");
    eng::Log::setFile("");

    using Lines = std::vector<std::string>;
    EXPECT_EQ(eng::Log::lines(), (Lines{"Pause", "isGameOver False (×1500)", "Pause (×2)", "LEVEL INDEX"}));
    // The file tells a line at once and its repeats when they end.
    EXPECT_EQ(fileLines(file_),
              (Lines{"Pause", "isGameOver False", "isGameOver False (×1500)", "Pause", "Pause (×2)", "LEVEL INDEX"}));
    EXPECT_TRUE(eng::Log::contains("isGameOver False"));
}

TEST_F(LogLines, KeepsOnlyTheLatestThousandLinesWhileTheFileKeepsAll) {
    ASSERT_TRUE(eng::Log::setFile(file_.string()));
    for (int i = 0; i < 90'000; ++i) eng::Log::write("line " + std::to_string(i));
    eng::Log::setFile("");

    const auto kept = eng::Log::lines();
    ASSERT_EQ(kept.size(), 1000u);
    EXPECT_EQ(kept.front(), "line 89000");
    EXPECT_EQ(kept.back(), "line 89999");
    EXPECT_FALSE(eng::Log::contains("line 88999"));
    EXPECT_EQ(fileLines(file_).size(), 90'000u);
}

TEST_F(LogLines, AFileThatCannotTakeTheLinesIsNoticed) {
    ASSERT_TRUE(eng::Log::setFile("/dev/full"));
    eng::Log::write("Pause");
    EXPECT_FALSE(eng::Log::fileWritten());
    eng::Log::setFile("");
    EXPECT_TRUE(eng::Log::fileWritten()) << "a new file starts afresh";
}

TEST(LogInTheDump, BytesThatAreNoTextAreEscapedLikeTheStoresStrings) {
    Harness h;
    h.load("Sandbox");
    eng::Log::write("Progress store damaged: \xff\xfe schema");
    h.step(1);
    const nlohmann::json d = h.dump();
    std::string text;
    ASSERT_NO_THROW(text = d.dump());
    EXPECT_NE(std::find(d["log"].begin(), d["log"].end(), "Progress store damaged: \\xff\\xfe schema"), d["log"].end());
}

} // namespace
