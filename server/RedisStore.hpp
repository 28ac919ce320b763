#pragma once
#include "server/BoardStore.hpp"
#include "server/RedisCluster.hpp"

namespace board {

// Boards in Redis: a sorted set of names per board and a hash of their token hashes, both
// keys under the board's hash tag so a cluster keeps them on one node. Each request is one
// Lua script, so a write's check and change happen together; every script gives the same
// result when run again, so a request whose reply was lost can be sent again. The set holds
// minus the score: ascending order then is score high to low and, among equal scores, name
// in byte order.
class RedisStore : public BoardStore {
public:
    explicit RedisStore(const std::string& address, std::chrono::milliseconds timeout = std::chrono::seconds(5));

    // Why an acknowledged write could be lost when a node is killed ("" when none can): each
    // node must append every write to its log (appendonly yes) and write that log out at
    // least every second (appendfsync always or everysec).
    std::string durabilityProblem();

    WriteResult registerName(const std::string& board, const std::string& name, int score,
                             const std::string& tokenHash) override;
    WriteResult postScore(const std::string& board, const std::string& name, int score,
                          const std::string& tokenHash) override;
    std::optional<Entry> entry(const std::string& board, const std::string& name) override;
    WriteOutcome checkHolder(const std::string& board, const std::string& name, const std::string& tokenHash) override;
    Listing listing(const std::string& board, const std::optional<std::string>& name, int top,
                    long long shown) override;

private:
    RedisReply run(const char* script, const std::string& board, std::vector<std::string> args);
    std::string configOf(const std::string& node, const std::string& setting);

    RedisCluster redis_;
};

} // namespace board
