/*
 * Sends commands to Redis nodes and follows cluster redirections. A key is hashed to a slot, the
 * slot picks a node from the learnt owners or else the seed, and a connection comes from that
 * node's idle list or is newly opened. It goes back to the list after a reply, even an error
 * reply, and is freed after a failure. The mutex guards the owner map and the idle lists but is
 * not held during network traffic, so a slow node does not block commands to others.
 */
#include "server/RedisCluster.hpp"

#include "server/StoreError.hpp"

#include <hiredis/hiredis.h>

#include <cstdint>
#include <string_view>

namespace board {
namespace {

constexpr int kSlots = 16384;
constexpr int kMostRedirections = 5;
constexpr timeval kTimeout{5, 0};

// CRC16/XMODEM, the checksum Redis Cluster uses for key slots.
uint16_t crc16(std::string_view bytes) {
    uint16_t crc = 0;
    for (unsigned char byte : bytes) {
        // Each byte enters at the top of the register; the eight shifts then push its bits out,
        // applying the polynomial whenever a set bit leaves.
        crc ^= static_cast<uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : crc << 1;
    }
    return crc;
}

// "MOVED 3999 127.0.0.1:6381" -> "127.0.0.1:6381"
std::string redirectionTarget(std::string_view error) { return std::string(error.substr(error.rfind(' ') + 1)); }

redisContext* connectTo(const std::string& node) {
    // The last colon separates the port, so "::1:6379" gives host "::1" and port 6379.
    const size_t colon = node.rfind(':');
    const std::string host = node.substr(0, colon);
    const int port = std::stoi(node.substr(colon + 1));
    redisContext* connection = redisConnectWithTimeout(host.c_str(), port, kTimeout);
    if (!connection || connection->err) {
        // The message lives inside the context, so it is copied before redisFree.
        const std::string why = connection ? connection->errstr : "out of memory";
        redisFree(connection);
        throw StoreError("cannot reach redis at " + node + ": " + why);
    }
    // The timeout given above covers connecting; this one covers later reads and writes.
    redisSetTimeout(connection, kTimeout);
    return connection;
}

} // namespace

void RedisReplyFree::operator()(redisReply* reply) const { freeReplyObject(reply); }

RedisCluster::RedisCluster(const std::string& address) : seed_(address) {
    giveBack(seed_, connectTo(seed_)); // fail at start, not at the first request
}

RedisCluster::~RedisCluster() {
    for (auto& [node, connections] : idle_)
        for (redisContext* connection : connections) redisFree(connection);
}

int RedisCluster::slotOf(const std::string& key) {
    std::string_view hashed = key;
    const size_t open = key.find('{');
    if (open != std::string::npos) {
        const size_t close = key.find('}', open + 1);
        // "plinkora:{abc}:scores" hashes only "abc", so keys sharing a tag share a slot. An empty
        // tag, as in "{}x", does not count and the whole key is hashed.
        if (close != std::string::npos && close > open + 1) hashed = std::string_view(key).substr(open + 1, close - open - 1);
    }
    return crc16(hashed) % kSlots;
}

RedisReply RedisCluster::command(const std::vector<std::string>& argv, const std::string& key) {
    const int slot = slotOf(key);
    std::string node = ownerOf(slot);
    bool asking = false;
    // One first try plus five redirections, so at most six sends.
    for (int hop = 0; hop <= kMostRedirections; ++hop) {
        RedisReply reply = send(node, argv, asking);
        if (reply->type != REDIS_REPLY_ERROR) return reply;
        const std::string_view error(reply->str, reply->len);
        if (error.starts_with("MOVED ")) {
            node = redirectionTarget(error);
            asking = false;
            std::lock_guard lock(mutex_);
            owners_[slot] = node;
        } else if (error.starts_with("ASK ")) {
            node = redirectionTarget(error);
            // The owner map stays as it is: the slot is still moving, and the next command for it
            // starts at the old owner again.
            asking = true;
        } else {
            throw StoreError("redis: " + std::string(error));
        }
    }
    throw StoreError("redis: too many redirections");
}

std::string RedisCluster::ownerOf(int slot) {
    std::lock_guard lock(mutex_);
    const auto found = owners_.find(slot);
    return found == owners_.end() ? seed_ : found->second;
}

// A pooled connection may have been closed by the server while idle: such a failure is
// tried once more on a fresh connection.
RedisReply RedisCluster::send(const std::string& node, const std::vector<std::string>& argv, bool asking) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        redisContext* connection = lend(node);
        RedisReply reply = sendOnce(connection, argv, asking);
        if (reply) {
            giveBack(node, connection);
            return reply;
        }
        // A null reply means the connection itself failed. hiredis cannot reuse such a context, so
        // it is freed instead of pooled.
        const std::string why = connection->errstr;
        redisFree(connection);
        if (attempt == 1) throw StoreError("redis at " + node + ": " + why);
    }
    throw StoreError("redis at " + node + ": no reply");
}

RedisReply RedisCluster::sendOnce(redisContext* connection, const std::vector<std::string>& argv, bool asking) {
    if (asking) {
        // ASKING holds only for the next command on the same connection, so both must go over this
        // one.
        RedisReply ok(static_cast<redisReply*>(redisCommand(connection, "ASKING")));
        if (!ok) return nullptr;
    }
    std::vector<const char*> parts;
    std::vector<size_t> lengths;
    for (const std::string& arg : argv) {
        // These pointers borrow from argv, which outlives the call. The separate lengths let an
        // argument hold spaces or zero bytes.
        parts.push_back(arg.data());
        lengths.push_back(arg.size());
    }
    return RedisReply(static_cast<redisReply*>(
        redisCommandArgv(connection, static_cast<int>(argv.size()), parts.data(), lengths.data())));
}

redisContext* RedisCluster::lend(const std::string& node) {
    {
        std::lock_guard lock(mutex_);
        std::vector<redisContext*>& connections = idle_[node];
        if (!connections.empty()) {
            redisContext* connection = connections.back();
            connections.pop_back();
            return connection;
        }
    }
    return connectTo(node);
}

void RedisCluster::giveBack(const std::string& node, redisContext* connection) {
    std::lock_guard lock(mutex_);
    idle_[node].push_back(connection);
}

} // namespace board
