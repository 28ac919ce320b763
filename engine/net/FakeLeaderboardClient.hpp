#pragma once
#include "engine/net/LeaderboardClient.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

// The leaderboard test double: a board in memory, ordered as the service orders it.
// Names seeded by a test belong to other players, so adding a score under one of them is
// refused; a name first added here is this player's. Each request ends on the next poll().
class FakeLeaderboardClient : public LeaderboardClient {
public:
    // Another player's name and best score.
    void seed(const std::string& name, int score) { board_[name] = score; }
    // Offline, every request ends with nothing.
    void setOnline(bool online) { online_ = online; }
    // Every request so far: "add NAME SCORE", "get NAME", "get all".
    const std::vector<std::string>& requests() const { return requests_; }
    bool busy() const { return !due_.empty(); }

    void addScore(const std::string& name, int score) override;
    void getScore(const std::string& name) override;
    void getScores() override;
    void poll() override;

private:
    // The whole board, best first, with places.
    std::vector<BoardEntry> listing() const;
    void answer(std::vector<BoardEntry> entries) { due_.push_back({online_ ? std::move(entries) : std::vector<BoardEntry>{}, false}); }
    // Another player's name: the service refuses it.
    void refuse() { due_.push_back({{}, true}); }

    struct Reply {
        std::vector<BoardEntry> entries;
        bool nameRefused;
    };

    std::map<std::string, int> board_;
    std::set<std::string> ours_;
    bool online_ = true;
    std::vector<std::string> requests_;
    std::vector<Reply> due_;
};

} // namespace eng
