// A level's move marks from human play: three stars for the fewest moves a person needs
// plus one move or 15 %, whichever is more; two and one stars a quarter further each.
#include "tools/bot/StarMarks.hpp"

#include "support/GameProgram.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
struct Marks {
    int fewest, three, two, one;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const Marks& c, std::ostream* os) {
    *os << "fewest " << c.fewest << ", marks " << c.three << "/" << c.two << "/" << c.one;
}
class StarMarksFrom : public ::testing::TestWithParam<Marks> {};

std::string read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}
} // namespace

TEST_P(StarMarksFrom, LeavesASlackOfOneMoveOrFifteenPercent) {
    const Marks& m = GetParam();
    const bot::StarMarks marks = bot::StarMarks::from(m.fewest);
    EXPECT_EQ(marks.three, m.three);
    EXPECT_EQ(marks.two, m.two);
    EXPECT_EQ(marks.one, m.one);
}

// 0 (won by waiting) still leaves a move; 7 leaves one (15 % is 1.05); 20 leaves three.
INSTANTIATE_TEST_SUITE_P(Moves, StarMarksFrom,
                         ::testing::Values(Marks{0, 1, 3, 5}, Marks{2, 3, 5, 7}, Marks{7, 8, 10, 12},
                                           Marks{10, 11, 13, 16}, Marks{20, 23, 28, 35}));

TEST(StarMarks, AreWrittenOverTheSceneMarksAndNothingElse) {
    const fs::path dir = game_program::scratchFolder("plinkora-marks-");
    const fs::path scene = dir / "Level99.json";
    const auto canvas = [](int three, int two, int one) {
        return "{\n  \"objects\": [\n    {\"prefab\": \"LevelCanvas\", \"set\": {\"GameMaster\": {\"timer\": 30,\n" +
               std::string("      \"threeStarMoves\": ") + std::to_string(three) + ",\n      \"twoStarMoves\": " +
               std::to_string(two) + ",\n      \"oneStarMoves\": " + std::to_string(one) + "}}}\n  ]\n}\n";
    };
    std::ofstream(scene) << canvas(3, 6, 10);
    std::string problem;
    ASSERT_TRUE((bot::StarMarks{4, 6, 8}.writeInto(scene, problem))) << problem;
    EXPECT_EQ(read(scene), canvas(4, 6, 8));
    std::ofstream(scene) << "{\"objects\": []}";
    EXPECT_FALSE((bot::StarMarks{4, 6, 8}.writeInto(scene, problem)));
    EXPECT_NE(problem.find("no threeStarMoves"), std::string::npos) << problem;
    fs::remove_all(dir);
}
