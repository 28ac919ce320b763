#pragma once
#include <array>
#include <string_view>

namespace common {

// A challenge's stored status, as the progress store holds it.
struct ChallengeStatus {
    static constexpr int open = 0;      // not yet achieved (also a missing key)
    static constexpr int achieved = 1;  // achieved, its stars not yet collected
    static constexpr int collected = 2; // the player has taken its stars
};

struct Challenge {
    int id;
    std::string_view text; // what the player reads
    int stars;             // paid when the player collects it
};

// Every challenge of the game, by id, and the totals the rest of the game and the
// leaderboard service derive from it.
class ChallengeCatalogue {
public:
    ChallengeCatalogue() = delete;

    static constexpr std::array<Challenge, 24> kChallenges{{
        {0, "Finish tutorial", 1},
        {1, "Watch the Leader Board", 1},
        {2, "Complete a level with 0 moves", 2},
        {3, "Complete a level with more than 70 moves", 3},
        {4, "Complete a level with more than 85 moves", 4},
        {5, "Complete a level with more than 100 moves", 5},
        {6, "Complete a level with exactly 79 moves", 5},
        {7, "Win the ogre goo in less than 20 seconds", 3},
        {8, "Win the ogre goo in less than 15 seconds", 5},
        {9, "Win the black hole goo in less than 20 seconds", 5},
        {10, "Win the black hole goo in less than 15 seconds", 7},
        {11, "Skip level 10 times", 3},
        {12, "Skip level 20 times", 4},
        {13, "Skip level 30 times", 5},
        {14, "Reach top 10 in leader board", 4},
        {15, "Reach top 3 in leader board", 5},
        {16, "Visit our Facebook page", 2},
        {17, "Visit our Instagram page", 2},
        {18, "Win more than 200 times", 5},
        {19, "Win more than 300 times", 10},
        {20, "Win more than 500 times", 15},
        {21, "Complete a level with a 3 stars score 20 times in a row", 5},
        {22, "Complete a level with a 3 stars score 30 times in a row", 7},
        {23, "Complete a level with a 3 stars score 50 times in a row", 10},
    }};
    static constexpr int kCount = static_cast<int>(kChallenges.size());

    static constexpr int totalStars() {
        int sum = 0;
        for (const Challenge& c : kChallenges) sum += c.stars;
        return sum;
    }
};

// A player's score on the leaderboard: every level star and every collected challenge star.
struct PlayerScore {
    static constexpr int kLevels = 60;
    static constexpr int kStarsPerLevel = 3;
    static constexpr int kHighest = kLevels * kStarsPerLevel + ChallengeCatalogue::totalStars();
};

static_assert([] {
    for (int id = 0; id < ChallengeCatalogue::kCount; ++id)
        if (ChallengeCatalogue::kChallenges[id].id != id) return false;
    return true;
}(), "the catalogue lists the challenges in id order");

} // namespace common
