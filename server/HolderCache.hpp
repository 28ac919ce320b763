#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace board {

// Names whose token the store has lately confirmed, so that a player posting line after
// line is not checked against the star board every time (on a cluster that board lives on
// one node, which every level's posts would otherwise ask). A name's token never changes
// once it is registered; still, a confirmation is only trusted for `keepSeconds`, so a name
// an operator removes stops passing within that time. Only confirmations are kept: a
// refused token always goes to the store. Safe to use from many threads.
class HolderCache {
public:
    using Clock = std::function<double()>; // seconds from any fixed start

    HolderCache(double keepSeconds, size_t mostNames, Clock clock);

    // Whether the store confirmed this token for this name less than `keepSeconds` ago.
    bool confirmed(const std::string& name, const std::string& tokenHash);
    void confirm(const std::string& name, const std::string& tokenHash);

private:
    struct Confirmation {
        std::string tokenHash;
        double until = 0;
    };

    double keepSeconds_;
    size_t mostNames_;
    Clock clock_;
    std::mutex mutex_;
    std::unordered_map<std::string, Confirmation> confirmed_;
};

} // namespace board
