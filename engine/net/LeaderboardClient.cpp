#include "engine/net/LeaderboardClient.hpp"

#include <algorithm>

namespace eng {

std::vector<BoardEntry> LeaderboardClient::entriesHighestFirst() const {
    std::vector<BoardEntry> sorted = entries_;
    // Stable, so equal scores keep the order they arrived in.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BoardEntry& a, const BoardEntry& b) { return a.score > b.score; });
    return sorted;
}

std::string LeaderboardClient::readToken(const std::string& name) const {
    if (!tokens_.read) return "";
    const NamedToken kept = tokens_.read();
    return kept.name.empty() || kept.name == name ? kept.token : "";
}

void LeaderboardClient::complete(std::vector<BoardEntry> entries) {
    nameRefused_ = false;
    finish(std::move(entries));
}

void LeaderboardClient::refuseName() {
    nameRefused_ = true;
    finish({});
}

void LeaderboardClient::finish(std::vector<BoardEntry> entries) {
    entries_ = std::move(entries);
    // A copy: the listener may replace itself.
    if (auto listener = listener_) listener();
}

} // namespace eng
