/*
 * Plays the leaderboard service in memory. Each request is logged and its outcome worked out at
 * once from board_ and ours_, then queued in due_ until poll() ends it through the base class.
 */
#include "engine/net/FakeLeaderboardClient.hpp"

#include <algorithm>

namespace eng {

void FakeLeaderboardClient::addScore(const std::string& name, int score) {
    requests_.push_back("add " + name + " " + std::to_string(score));
    const bool someoneElses = board_.contains(name) && !ours_.contains(name);
    // Tested before ownership, so offline another player's name ends with nothing instead of a
    // refusal.
    if (!online_) return answer({});
    if (someoneElses) return refuse();
    ours_.insert(name);
    // Only a better score counts: 50 after 80 leaves 80. A new name is measured against 0.
    board_[name] = std::max(board_.contains(name) ? board_[name] : 0, score);
    answer(listing());
}

void FakeLeaderboardClient::getScore(const std::string& name) {
    requests_.push_back("get " + name);
    std::vector<BoardEntry> found;
    for (const BoardEntry& e : listing())
        if (e.name == name) found.push_back(e);
    answer(found);
}

void FakeLeaderboardClient::getScores() {
    requests_.push_back("get all");
    answer(listing());
}

void FakeLeaderboardClient::poll() {
    // Requests made while answering wait for the next poll.
    auto batch = std::move(due_);
    due_.clear();
    for (Reply& reply : batch) {
        if (reply.nameRefused)
            refuseName();
        else
            complete(std::move(reply.entries));
    }
}

std::vector<BoardEntry> FakeLeaderboardClient::listing() const {
    std::vector<BoardEntry> entries;
    for (const auto& [name, score] : board_) entries.push_back({name, score, 0});
    // The map lists names in order and a stable sort keeps that for ties: a 50, b 70, c 50 becomes
    // b, a, c with places 1, 2, 3.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BoardEntry& a, const BoardEntry& b) { return a.score > b.score; });
    for (size_t i = 0; i < entries.size(); ++i) entries[i].place = static_cast<int>(i) + 1;
    return entries;
}

} // namespace eng
