#pragma once
#include "server/LevelStore.hpp"
#include "server/RedisCluster.hpp"

#include <atomic>
#include <chrono>
#include <mutex>

namespace board {

// Level boards in Redis, each level under a hash tag of its own so a cluster spreads the 60
// boards over its nodes. Per level: a hash of entries (id to JSON), a hash of their lines, a
// sorted set of each name's best verified rank with a hash of that line's id, and a stream of
// pending work read by the verifiers' consumer group. A verdict is stored and its work
// acknowledged in one script, only while the entry is still pending: a line replayed twice
// (its first verifier died after replaying) still counts once.
class RedisLevelStore : public LevelStore {
public:
    static constexpr int kLevels = 60;
    static constexpr const char* kGroup = "verifiers";

    RedisLevelStore(const std::string& address, std::chrono::milliseconds claimTime);

    std::string addPending(const LevelPost& post) override;
    std::optional<LevelEntry> levelEntry(int level, const std::string& id) override;
    std::optional<std::string> verifiedLine(int level, const std::string& id) override;
    LevelListing levelListing(int level, const std::optional<std::string>& around, int top) override;
    std::optional<Work> takeWork(const std::string& verifier) override;
    void record(const Work& work, const Verdict& verdict) override;

private:
    static std::string key(int level, const char* part);
    RedisReply onLevel(int level, std::vector<std::string> argv, RedisCluster::Repeat repeat);
    void makeGroups();
    // The first work message of a reply to XREADGROUP or XAUTOCLAIM, read into `work`.
    std::optional<Work> workFrom(int level, const redisReply& messages, const std::string& verifier);
    std::optional<Work> claimAbandoned(int level, const std::string& verifier);

    RedisCluster redis_;
    std::chrono::milliseconds claimTime_;
    std::atomic<int> nextLevel_{0};
    std::atomic<long long> lastSweep_{0}; // when abandoned work was last looked for
    std::once_flag groups_;
};

} // namespace board
