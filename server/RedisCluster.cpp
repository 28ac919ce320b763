#include "server/RedisCluster.hpp"

#include "server/StoreError.hpp"

#include <hiredis/hiredis.h>

#include <cstdint>
#include <sstream>
#include <string_view>

namespace board {
namespace {

constexpr int kSlots = 16384;
constexpr int kMostRedirections = 5;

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

redisContext* connectTo(const std::string& node, const timeval& timeout) {
    const size_t colon = node.rfind(':');
    const std::string host = node.substr(0, colon);
    const int port = std::stoi(node.substr(colon + 1));
    redisContext* connection = redisConnectWithTimeout(host.c_str(), port, timeout);
    if (!connection || connection->err) {
        const std::string why = connection ? connection->errstr : "out of memory";
        redisFree(connection);
        throw StoreError("cannot reach redis at " + node + ": " + why);
    }
    redisSetTimeout(connection, timeout);
    return connection;
}

timeval timevalOf(std::chrono::milliseconds time) {
    return {static_cast<time_t>(time.count() / 1000), static_cast<suseconds_t>(time.count() % 1000 * 1000)};
}

} // namespace

void RedisReplyFree::operator()(redisReply* reply) const { freeReplyObject(reply); }

RedisCluster::RedisCluster(const std::string& address, std::chrono::milliseconds timeout)
    : seed_(address), timeout_(timevalOf(timeout)) {
    giveBack(seed_, connectTo(seed_, timeout_)); // fail at start, not at the first request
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

RedisReply RedisCluster::command(const std::vector<std::string>& argv, const std::string& key, Repeat repeat) {
    const int slot = slotOf(key);
    std::string node = ownerOf(slot);
    bool asking = false;
    for (int hop = 0; hop <= kMostRedirections; ++hop) {
        RedisReply reply = send(node, argv, asking, repeat);
        if (reply->type != REDIS_REPLY_ERROR) return reply;
        const std::string_view error(reply->str, reply->len);
        if (error.starts_with("MOVED ")) {
            node = redirectionTarget(error);
            asking = false;
            std::lock_guard lock(mutex_);
            owners_[slot] = node;
        } else if (error.starts_with("ASK ")) {
            node = redirectionTarget(error);
            asking = true;
        } else {
            throw StoreError("redis: " + std::string(error));
        }
    }
    throw StoreError("redis: too many redirections");
}

std::vector<RedisReply> RedisCluster::pipeline(const std::vector<std::vector<std::string>>& reads,
                                               const std::string& key) {
    const int slot = slotOf(key);
    std::string node = ownerOf(slot);
    for (int hop = 0; hop <= kMostRedirections; ++hop) {
        std::vector<RedisReply> replies = sendAll(node, reads);
        const redisReply& first = *replies.front();
        const std::string_view error = first.type == REDIS_REPLY_ERROR ? std::string_view(first.str, first.len) : "";
        if (error.starts_with("MOVED ")) {
            node = redirectionTarget(error);
            std::lock_guard lock(mutex_);
            owners_[slot] = node;
            continue;
        }
        for (const RedisReply& reply : replies)
            if (reply->type == REDIS_REPLY_ERROR) throw StoreError("redis: " + std::string(reply->str, reply->len));
        return replies;
    }
    throw StoreError("redis: too many redirections");
}

// Reads are safe to repeat: a connection that fails is replaced once.
std::vector<RedisReply> RedisCluster::sendAll(const std::string& node, const std::vector<std::vector<std::string>>& reads) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        redisContext* connection = lend(node);
        for (const std::vector<std::string>& argv : reads) {
            std::vector<const char*> parts;
            std::vector<size_t> lengths;
            for (const std::string& arg : argv) {
                parts.push_back(arg.data());
                lengths.push_back(arg.size());
            }
            redisAppendCommandArgv(connection, static_cast<int>(argv.size()), parts.data(), lengths.data());
        }
        std::vector<RedisReply> replies;
        for (size_t i = 0; i < reads.size(); ++i) {
            void* reply = nullptr;
            if (redisGetReply(connection, &reply) != REDIS_OK) break;
            replies.emplace_back(static_cast<redisReply*>(reply));
        }
        if (replies.size() == reads.size()) {
            giveBack(node, connection);
            return replies;
        }
        const std::string why = connection->errstr;
        redisFree(connection);
        if (attempt == 1) throw StoreError("redis at " + node + ": " + why);
    }
    throw StoreError("redis at " + node + ": no reply");
}

std::string RedisCluster::ownerOf(int slot) {
    std::lock_guard lock(mutex_);
    const auto found = owners_.find(slot);
    return found == owners_.end() ? seed_ : found->second;
}

RedisReply RedisCluster::commandAt(const std::string& node, const std::vector<std::string>& argv) {
    RedisReply reply = send(node, argv, false, Repeat::Safe);
    if (reply->type == REDIS_REPLY_ERROR) throw StoreError("redis at " + node + ": " + std::string(reply->str, reply->len));
    return reply;
}

// "<id> <host:port@bus> <flags> ..." per line; the primaries are the lines flagged "master".
std::vector<std::string> RedisCluster::primaries() {
    RedisReply reply = send(seed_, {"CLUSTER", "NODES"}, false, Repeat::Safe);
    if (reply->type == REDIS_REPLY_ERROR) return {seed_}; // cluster support disabled: one server
    std::vector<std::string> nodes;
    std::istringstream lines(std::string(reply->str, reply->len));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string id, address, flags;
        fields >> id >> address >> flags;
        if (flags.find("master") == std::string::npos) continue;
        nodes.push_back(address.substr(0, address.find('@')));
    }
    return nodes;
}

// A pooled connection may have been closed by the server while idle, so a command that is
// safe to repeat is tried once more on a fresh connection. One that is not is sent once:
// without a reply nobody knows whether it ran.
RedisReply RedisCluster::send(const std::string& node, const std::vector<std::string>& argv, bool asking,
                              Repeat repeat) {
    const int attempts = repeat == Repeat::Safe ? 2 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        redisContext* connection = lend(node);
        RedisReply reply = sendOnce(connection, argv, asking);
        if (reply) {
            giveBack(node, connection);
            return reply;
        }
        const std::string why = connection->errstr;
        redisFree(connection);
        if (attempt + 1 == attempts) throw StoreError("redis at " + node + ": " + why);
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
    return connectTo(node, timeout_);
}

void RedisCluster::giveBack(const std::string& node, redisContext* connection) {
    std::lock_guard lock(mutex_);
    idle_[node].push_back(connection);
}

} // namespace board
