// The movers' levels through the game program: each is lost when the player does nothing,
// won by its stored line of play, and its movers' reflected fields change as it runs.
#include "ProgramFixture.hpp"

#include <fstream>

namespace {
constexpr int kWholeLevel = 60 * 31; // a 30 s clock and the win panel's first second
const char* kSeed = "--seed 3";

// The winning input script stored for a level on seed 3, as a JSON array of events.
std::string solution(int level) {
    std::ifstream in(std::string(PLINKORA_ASSETS) + "/solutions/Level" + std::to_string(level) + "-seed3.json");
    return nlohmann::json::parse(in)["events"].dump();
}

class MoverLevelProgram : public LevelProgram, public ::testing::WithParamInterface<int> {
protected:
    std::string level() const { return "Level" + std::to_string(GetParam()); }
    std::string store() const { return "--store '" + (dir() / "s.db").string() + "'"; }
};
} // namespace

TEST_P(MoverLevelProgram, DoingNothingLosesIt) {
    const auto dump = play(level(), "[]", kWholeLevel, std::string(kSeed) + " " + store());
    EXPECT_TRUE(object(dump, "Canvas/GameOverPanel")["activeSelf"]);
    EXPECT_FALSE(object(dump, "Canvas/GameWinPanel")["activeSelf"]);
    EXPECT_FALSE(dump["store"].contains("isFinished" + std::to_string(GetParam() + 1)));
}

TEST_P(MoverLevelProgram, ItsStoredLineOfPlayWinsItWithThreeStars) {
    const auto dump = play(level(), solution(GetParam()), kWholeLevel, std::string(kSeed) + " " + store());
    EXPECT_TRUE(object(dump, "Canvas/GameWinPanel")["activeSelf"]);
    EXPECT_FALSE(object(dump, "Canvas/GameOverPanel")["activeSelf"]);
    const std::string n = std::to_string(GetParam() + 1);
    EXPECT_EQ(dump["store"]["isFinished" + n], 1);
    EXPECT_EQ(dump["store"]["startsCount" + n], 3) << "the line of play is within the three-star moves";
}

INSTANTIATE_TEST_SUITE_P(Levels, MoverLevelProgram, ::testing::Values(31, 32, 33, 34, 35),
                         [](const auto& test) { return "Level" + std::to_string(test.param); });

namespace {
struct FieldCase {
    const char* level;
    const char* path;
    const char* type;
    const char* field;
    int early, late;
};
const FieldCase kFields[] = {
    {"Level31", "MineWest", "RandomPatrol", "targetPosition", 30, 400},
    {"Level35", "MineEast", "RandomPatrol", "targetPosition", 30, 400},
    {"Level34", "VoltNorth", "TwoPointsPatrolScript", "isAngry", 60, 330},
    {"Level34", "VoltSouth", "TwoPointsPatrolScript", "timeBtweenAngryPhaseCounter", 60, 120},
    {"Level35", "Portal", "PortalScript", "gooSpawnTimer", 30, 90},
};
} // namespace

TEST_F(LevelProgram, TheDumpShowsTheMoversAtWork) {
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(std::string(c.level) + " " + c.path + " " + c.type + "." + c.field);
        const auto early = fields(play(c.level, "[]", c.early, kSeed), c.path, c.type);
        const auto late = fields(play(c.level, "[]", c.late, kSeed), c.path, c.type);
        ASSERT_TRUE(early.contains(c.field));
        EXPECT_NE(early[c.field], late[c.field]);
    }
}
