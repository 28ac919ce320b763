#pragma once
#include <chrono>
#include <sys/time.h>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct redisContext;
struct redisReply;


namespace board {

struct RedisReplyFree {
    void operator()(redisReply* reply) const;
};
using RedisReply = std::unique_ptr<redisReply, RedisReplyFree>;

// Commands to one Redis server or to a Redis Cluster reached through any of its nodes. Each
// command names the key whose slot it works on; a MOVED reply sends it (and that slot from
// then on) to the node named, an ASK reply sends it there once. Connections are pooled per
// node; arguments always travel as separate strings, never as command text. A command that
// got no reply (a stall past the timeout, a dropped connection) is sent again only when it
// is safe to repeat: the first may have run.
class RedisCluster {
public:
    enum class Repeat { Safe, Never };

    explicit RedisCluster(const std::string& address, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    ~RedisCluster();
    RedisCluster(const RedisCluster&) = delete;
    RedisCluster& operator=(const RedisCluster&) = delete;

    // The reply to a command; an error reply other than a redirection throws StoreError.
    RedisReply command(const std::vector<std::string>& argv, const std::string& key, Repeat repeat);
    // Replies to reads of one slot sent together, in one round trip.
    std::vector<RedisReply> pipeline(const std::vector<std::vector<std::string>>& reads, const std::string& key);
    // The reply of one node to a command about no key (CONFIG, INFO, CLUSTER).
    RedisReply commandAt(const std::string& node, const std::vector<std::string>& argv);
    // HOST:PORT of every node that serves slots: the one server when it is no cluster.
    std::vector<std::string> primaries();

    // The cluster slot of a key: CRC16 of its hash tag (or of the whole key) mod 16384.
    static int slotOf(const std::string& key);

private:
    RedisReply send(const std::string& node, const std::vector<std::string>& argv, bool asking, Repeat repeat);
    RedisReply sendOnce(redisContext* connection, const std::vector<std::string>& argv, bool asking);
    std::vector<RedisReply> sendAll(const std::string& node, const std::vector<std::vector<std::string>>& reads);
    redisContext* lend(const std::string& node);
    void giveBack(const std::string& node, redisContext* connection);
    std::string ownerOf(int slot);

    std::string seed_;
    timeval timeout_;
    std::mutex mutex_;
    std::unordered_map<int, std::string> owners_; // slots learnt from MOVED replies
    std::map<std::string, std::vector<redisContext*>> idle_;
};

} // namespace board
