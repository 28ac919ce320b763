#include "server/BoardOrder.hpp"

#include <algorithm>
#include <mutex>

namespace board {

void BoardOrder::add(const std::string& board, const std::string& name, int score) {
    std::unique_lock lock(mutex_);
    Board& b = boards_[board];
    std::vector<std::string>& tied = b.byScore[static_cast<size_t>(score)];
    tied.insert(std::lower_bound(tied.begin(), tied.end(), name), name);
    b.scores[name] = score;
    ++b.version;
}

void BoardOrder::raise(const std::string& board, const std::string& name, int from, int to) {
    std::unique_lock lock(mutex_);
    Board& b = boards_[board];
    std::vector<std::string>& before = b.byScore[static_cast<size_t>(from)];
    const auto at = std::lower_bound(before.begin(), before.end(), name);
    if (at != before.end() && *at == name) before.erase(at);
    std::vector<std::string>& after = b.byScore[static_cast<size_t>(to)];
    after.insert(std::lower_bound(after.begin(), after.end(), name), name);
    b.scores[name] = to;
    ++b.version;
}

std::optional<Entry> BoardOrder::entryIn(const Board& b, const std::string& name) const {
    const auto found = b.scores.find(name);
    if (found == b.scores.end()) return std::nullopt;
    const int score = found->second;
    size_t ahead = 0;
    for (int s = kScores - 1; s > score; --s) ahead += b.byScore[static_cast<size_t>(s)].size();
    const std::vector<std::string>& tied = b.byScore[static_cast<size_t>(score)];
    ahead += static_cast<size_t>(std::lower_bound(tied.begin(), tied.end(), name) - tied.begin());
    return Entry{static_cast<int>(ahead) + 1, name, score};
}

std::optional<Entry> BoardOrder::entry(const std::string& board, const std::string& name) const {
    std::shared_lock lock(mutex_);
    const auto found = boards_.find(board);
    if (found == boards_.end()) return std::nullopt;
    return entryIn(found->second, name);
}

Listing BoardOrder::top(const std::string& board, int count, long long shown) const {
    std::shared_lock lock(mutex_);
    Listing out;
    const auto found = boards_.find(board);
    if (found == boards_.end()) return out;
    const Board& b = found->second;
    out.total = static_cast<long long>(b.scores.size());
    out.version = b.version;
    if (b.version == shown) return out;
    for (int s = kScores - 1; s >= 0 && static_cast<int>(out.entries.size()) < count; --s)
        for (const std::string& name : b.byScore[static_cast<size_t>(s)]) {
            if (static_cast<int>(out.entries.size()) >= count) break;
            out.entries.push_back({static_cast<int>(out.entries.size()) + 1, name, s});
        }
    return out;
}

} // namespace board
