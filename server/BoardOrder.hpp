#pragma once
#include "common/ChallengeCatalogue.hpp"
#include "server/BoardStore.hpp"

#include <array>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace board {

// The order of every board of a store, kept in memory beside the file: per board, the names
// at each score in byte order, and each name's score. A place is then a sum of at most one
// count per score and one search among the names tied with it, and the leaders a walk from the top,
// without asking the file. Each board's version counts its changes, so a reply built from
// one version can be kept until the next. Safe to use from many threads.
class BoardOrder {
public:
    static constexpr int kScores = common::PlayerScore::kHighest + 1; // from 0 up

    // A name new to the board, or a name's better score.
    void add(const std::string& board, const std::string& name, int score);
    void raise(const std::string& board, const std::string& name, int from, int to);

    std::optional<Entry> entry(const std::string& board, const std::string& name) const;
    // The first `count` entries, the number of names and the version they belong to; without
    // the entries when the board is still at version `shown`.
    Listing top(const std::string& board, int count, long long shown) const;

private:
    struct Board {
        std::array<std::vector<std::string>, kScores> byScore;
        std::unordered_map<std::string, int> scores;
        long long version = 0;
    };

    std::optional<Entry> entryIn(const Board& board, const std::string& name) const;

    mutable std::shared_mutex mutex_;
    std::unordered_map<std::string, Board> boards_;
};

} // namespace board
