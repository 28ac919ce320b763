#include "game/level/Data.hpp"
#include "game/level/StoredPosition.hpp"

#include "engine/runtime/Services.hpp"
#include "engine/store/MemoryStore.hpp"

#include <gtest/gtest.h>

using game::Data;

namespace {
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = eng::Services::doubles(std::make_unique<eng::MemoryStore>());
        eng::Services::install(services.get());
    }
    // The fixture still owns the services here and frees them only when it is destroyed after
    // TearDown, so the installed pointer is cleared before it could dangle.
    void TearDown() override { eng::Services::install(nullptr); }
    eng::KeyValueStore& store() { return *services->store; }
    std::unique_ptr<eng::Services> services;
};
} // namespace

TEST_F(DataTest, SaveDataKeepsTheBestStarsAndAlwaysMarksFinished) {
    Data::SaveData(10, true, 3);
    Data::SaveData(10, true, 1);
    EXPECT_EQ(store().getInt("startsCount10"), 3);
    EXPECT_EQ(store().getInt("isFinished10"), 1);

    Data::SaveData(5, true, 0); // a skipped level
    EXPECT_TRUE(store().hasKey("startsCount5"));
    // The default of -1 tells a stored 0 from a missing key, which would read as -1.
    EXPECT_EQ(store().getInt("startsCount5", -1), 0);
    Data::SaveData(5, true, 2);
    EXPECT_EQ(store().getInt("startsCount5"), 2);
}

TEST_F(DataTest, ChallengeStatusOnlyMovesForwardOneStepAndAnnouncesOnce) {
    struct Case {
        int before;
        int asked;
        int after;
        int newChallenge;
    };
    // A request counts only when it is one above the stored status: 0 asked 1 gives 1, while 0
    // asked 2 skips a step and stays 0. Only the move from 0 to 1 raises the flag; 1 to 2 leaves
    // it at 0.
    const Case cases[] = {
        {0, 1, 1, 1}, {0, 2, 0, 0}, {1, 2, 2, 0}, {1, 1, 1, 0}, {2, 1, 2, 0}, {2, 2, 2, 0}, {5, 1, 5, 0}, {0, 3, 0, 0},
    };
    for (const Case& c : cases) {
        store().setInt("challenge7status", c.before);
        // Cleared for each row, or the 1 raised by the first row would leak into rows that expect
        // 0.
        store().setInt("newChallenge", 0);
        Data::saveChallengeStatus(7, c.asked);
        EXPECT_EQ(Data::getChallengeStatus(7), c.after) << c.before << " asked " << c.asked;
        EXPECT_EQ(Data::isNewChallengeComplete(), c.newChallenge) << c.before << " asked " << c.asked;
    }
}

TEST_F(DataTest, ProgressionFigureByChallengeRange) {
    store().setInt("skiplevelcounter", 7);
    store().setInt("amountOfGamesWonCounter", 42);
    store().setInt("AmountOfThreeStarsWinCounter", 9);
    store().setInt("challenge12status", 1);
    store().setInt("challenge3status", 2);
    // The seeded numbers all differ, so a figure shows which key it came from. Challenge 12 has a
    // status of 1 stored yet gives 7, the skip counter.
    const std::pair<int, int> cases[] = {{3, 2}, {0, 0}, {12, 7}, {11, 7}, {13, 7}, {15, 0},
                                         {19, 42}, {22, 9}, {24, 0}, {-1, 0}};
    for (auto [id, figure] : cases) EXPECT_EQ(Data::getChallengeProgression(id), figure) << "challenge " << id;
}

TEST_F(DataTest, FreshInstallDefaultsAndCounters) {
    EXPECT_EQ(Data::getAmountOfGameBetweenTransionalAds(), 5);
    EXPECT_EQ(Data::getTransitionAdsStatus(), 0);
    EXPECT_EQ(Data::getThreeStarsWinStrike(), 0);
    Data::increaseAmountOfGamesWonCounter();
    Data::increaseAmountOfGamesWonCounter();
    Data::increaseThreeStarsWinStrike();
    Data::saveStarFromChallenges(5);
    Data::saveStarFromChallenges(10);
    EXPECT_EQ(Data::getCurrentAmountOfGamesWonCounter(), 2);
    EXPECT_EQ(Data::getStarsCountFromChallenges(), 15);
    Data::resetThreeStarsWinStrike();
    EXPECT_EQ(Data::getThreeStarsWinStrike(), 0);
    EXPECT_TRUE(store().hasKey("AmountOfThreeStarsWinCounter"));
}

TEST_F(DataTest, SettingsAreWrittenWithTheirKindsAndBooleansReadAsExactlyOne) {
    Data::SaveUserSettingsData(-35.f, -80.f, true, false);
    EXPECT_FLOAT_EQ(store().getFloat("music"), -35.f);
    EXPECT_FLOAT_EQ(store().getFloat("sound"), -80.f);
    EXPECT_EQ(store().getInt("isReducedQuality"), 1);
    EXPECT_EQ(store().getInt("isVibrationOn"), 0);
    // With true as the default, a false result shows that a stored 2 is not treated as missing.
    store().setInt("isDidTutorial", 2);
    EXPECT_FALSE(Data::readBool("isDidTutorial", true)) << "only 1 reads as true";
    EXPECT_TRUE(Data::readBool("neverWritten", true));
}

TEST_F(DataTest, TotalStarsSumSkipsMissingLevels) {
    Data::SaveData(2, true, 3);
    Data::SaveData(31, true, 2);
    Data::SaveData(61, true, 1);
    Data::SaveData(62, true, 3); // the tutorial's index is not a level
    // Levels 2, 31 and 61 give 3 + 2 + 1; counting index 62 would make it 9.
    EXPECT_EQ(Data::sumOfLevelStars(Data::kFirstLevel, Data::kLastLevel), 6);
    // Both ends of the range count: 3 from level 2 and 2 from level 31.
    EXPECT_EQ(Data::sumOfLevelStars(2, 31), 5);
}

TEST(StoredPosition, ThirteenByteBase64RoundTrip) {
    std::string text = game::StoredPosition::encode({1.5f, -2.f, -10.f});
    EXPECT_EQ(text.size(), 20u) << "13 bytes take 20 Base64 characters";
    EXPECT_EQ(text, "AAAAwD8AAADAAAAgwQ==");
    eng::Vec3 back = game::StoredPosition::decode(text);
    EXPECT_EQ(back, (eng::Vec3{1.5f, -2.f, -10.f}));
    EXPECT_EQ(game::StoredPosition::decode("AAAAwD8="), (eng::Vec3{})) << "fewer than three numbers";
    // Unreadable text gives the zero vector, so a caller cannot tell it from a stored origin.
    EXPECT_EQ(game::StoredPosition::decode("not base64 at all!"), (eng::Vec3{}));
}
