// The challenge catalogue: its 24 records, their texts and rewards, where each status and
// progress figure comes from, and the badge announcing a new challenge.
#include "game/MenuFixture.hpp"

#include "common/ChallengeCatalogue.hpp"
#include "game/achievements/AchivmentScrollerHandler.hpp"
#include "game/achievements/detectNewAchivment.hpp"
#include "game/level/Data.hpp"

#include <numeric>

using Key = game::Data::Key;

using game::AchivmentScrollerHandler;
using game::Data;

namespace {
constexpr const char* kHandler = "Canvas/AchievementsPanel/Card/Tokens";

class Catalogue : public MenuScene {
protected:
    // Looks the component up by its path on each call, so it can only be used after start() has
    // brought up the scene.
    AchivmentScrollerHandler& handler() { return component<AchivmentScrollerHandler>(kHandler); }
};

// The catalogue as the player reads it.
const std::vector<std::pair<const char*, int>> kCatalogue{
    {"Finish tutorial", 1},
    {"Watch the Leader Board", 1},
    {"Complete a level with 0 moves", 2},
    {"Complete a level with more than 70 moves", 3},
    {"Complete a level with more than 85 moves", 4},
    {"Complete a level with more than 100 moves", 5},
    {"Complete a level with exactly 79 moves", 5},
    {"Win the ogre goo in less than 20 seconds", 3},
    {"Win the ogre goo in less than 15 seconds", 5},
    {"Win the black hole goo in less than 20 seconds", 5},
    {"Win the black hole goo in less than 15 seconds", 7},
    {"Skip level 10 times", 3},
    {"Skip level 20 times", 4},
    {"Skip level 30 times", 5},
    {"Reach top 10 in leader board", 4},
    {"Reach top 3 in leader board", 5},
    {"Visit our Facebook page", 2},
    {"Visit our Instagram page", 2},
    {"Win more than 200 times", 5},
    {"Win more than 300 times", 10},
    {"Win more than 500 times", 15},
    {"Complete a level with a 3 stars score 20 times in a row", 5},
    {"Complete a level with a 3 stars score 30 times in a row", 7},
    {"Complete a level with a 3 stars score 50 times in a row", 10},
};
} // namespace

TEST_F(Catalogue, AFreshStoreListsAllTwentyFourChallengesOpenWorth118Stars) {
    start();
    const auto records = handler().getChallengesData();
    ASSERT_EQ(records.size(), 24u);
    int stars = 0;
    for (size_t id = 0; id < records.size(); ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(records[id].id, static_cast<int>(id));
        EXPECT_EQ(records[id].description, kCatalogue[id].first);
        EXPECT_EQ(records[id].stars, kCatalogue[id].second);
        EXPECT_EQ(records[id].status, 0);
        EXPECT_EQ(records[id].progression, 0);
        stars += records[id].stars;
    }
    EXPECT_EQ(stars, 118);
    // The leaderboard's highest score is derived from the same table.
    EXPECT_EQ(common::ChallengeCatalogue::totalStars(), 118);
    EXPECT_EQ(common::PlayerScore::kHighest, 298);
}

// Skipping challenges (11 to 13) show the skip counter, winning ones (18 to 20) the games won, and
// 21 and 23 the three-star counter. Challenges without a counter repeat their status as the
// figure, as 2 and 16 do here.
TEST_F(Catalogue, ProgressFiguresComeFromTheCountersOrTheStatus) {
    start({{Key::skiplevelcounter, 15}, {Key::amountOfGamesWonCounter, 250}, {Key::AmountOfThreeStarsWinCounter, 7},
           {Data::challengeKey(18), 1}, {Data::challengeKey(2), 2}, {Data::challengeKey(16), 1}});
    const auto records = handler().getChallengesData();
    struct Case {
        int id, status, progression;
    };
    // Case 18 has both sources: its status is 1 and its counter 250, and the counter gives the
    // figure. Challenges of one group share the counter, so 11, 12 and 13 all read 15 whatever
    // their goals are.
    for (const Case& c : {Case{2, 2, 2}, Case{16, 1, 1}, Case{0, 0, 0}, Case{11, 0, 15}, Case{12, 0, 15}, Case{13, 0, 15},
                          Case{18, 1, 250}, Case{19, 0, 250}, Case{20, 0, 250}, Case{21, 0, 7}, Case{23, 0, 7}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(records[c.id].status, c.status);
        EXPECT_EQ(records[c.id].progression, c.progression);
    }
}

// The caller passes only the id, the reward and the text. Status 1 and progression 20 are read
// from the store during the call, with the skip counter chosen by id 12.
TEST_F(Catalogue, OneRecordIsBuiltFromTheStoreAtTheTimeOfAsking) {
    start({{Key::skiplevelcounter, 20}, {Data::challengeKey(12), 1}});
    const auto record = handler().initChallengeData(12, 4, "Skip level 20 times");
    EXPECT_EQ(record, (game::Achivment{12, "Skip level 20 times", 4, 1, 20}));
}

TEST_F(Catalogue, FewerIconsListOnlyTheFirstChallenges) {
    start({{Data::challengeKey(20), 1}});
    // The number of icons limits the number of records, so the list must be cut before the records
    // are asked for. Five icons give ids 0 to 4. Challenge 20 then has no record, but its stored
    // status is not touched.
    handler().achivmentImages.resize(5);
    const auto records = handler().getChallengesData();
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records.back().id, 4);
    EXPECT_EQ(Data::getChallengeStatus(20), 1) << "a challenge past the icons keeps its status";
}

// The button achieves challenge 16, which is seeded as achieved already. Only a real change may
// raise the new-challenge mark, otherwise each further visit would bring the badge back.
TEST_F(Catalogue, AchievingAnAchievedChallengeAgainDoesNotBringTheBadgeBack) {
    start({{Data::challengeKey(16), 1}});
    auto& badge = component<game::detectNewAchivment>("Canvas/Menu/Buttons/AchievementsButton/NewBadge");
    // One frame lets the badge take its state from the store before it is read.
    h->step();
    EXPECT_FALSE(badge.isActive);
    clickOrFail("Canvas/Menu/Social/FirstPageButton");
    h->step();
    EXPECT_FALSE(badge.isActive);
    EXPECT_EQ(h->store().getInt(Key::newChallenge, 0), 0);
}

TEST_F(Catalogue, TheBadgeHidesOnlyWhenThereIsSomethingToHide) {
    start();
    auto& badge = component<game::detectNewAchivment>("Canvas/Menu/Buttons/AchievementsButton/NewBadge");
    // No mark is set yet, so this click must not create the key. That is why the check asks for
    // the key itself and not for a value, which would read the same for a missing key and a stored
    // default.
    badge.clicked();
    EXPECT_FALSE(h->store().hasKey(Key::newChallenge)) << "nothing new, nothing written";
    Data::saveChallengeStatus(3, 1);
    // The badge follows the store on the next frame, so a step is needed after saving the status
    // and again after the click.
    h->step();
    EXPECT_TRUE(badge.isActive);
    badge.clicked();
    h->step();
    EXPECT_FALSE(badge.isActive);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(h->store().getInt(Key::newChallenge, -1), 0);
}
