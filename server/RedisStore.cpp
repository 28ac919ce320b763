#include "server/RedisStore.hpp"

#include "server/StoreError.hpp"
#include "server/Token.hpp"

#include <hiredis/hiredis.h>

namespace board {
namespace {

// KEYS[1] the board's sorted set, KEYS[2] its token hashes; ARGV[1] the name. Registering
// again with the same token is the same registration sent twice: it keeps the better score.
constexpr const char* kRegister = R"(
local held = redis.call('HGET', KEYS[2], ARGV[1])
if held and held ~= ARGV[3] then return {0} end
local posted = tonumber(ARGV[2])
local stored = redis.call('ZSCORE', KEYS[1], ARGV[1])
if not held then redis.call('HSET', KEYS[2], ARGV[1], ARGV[3]) end
if not stored or 0 - tonumber(stored) < posted then redis.call('ZADD', KEYS[1], 0 - posted, ARGV[1]) end
return {1, 0 - tonumber(redis.call('ZSCORE', KEYS[1], ARGV[1])), redis.call('ZRANK', KEYS[1], ARGV[1])}
)";

// ARGV is the name, the score and the token hash. With -120 stored, best is 120: posting 100
// changes nothing and answers 120, posting 150 stores -150. A name without a stored score counts
// as -1, so even a posted 0 is recorded.
constexpr const char* kPost = R"(
local held = redis.call('HGET', KEYS[2], ARGV[1])
if not held then return {2} end
if held ~= ARGV[3] then return {3} end
local stored = redis.call('ZSCORE', KEYS[1], ARGV[1])
local best = stored and 0 - tonumber(stored) or -1
local posted = tonumber(ARGV[2])
if posted > best then
  redis.call('ZADD', KEYS[1], 0 - posted, ARGV[1])
  best = posted
end
return {1, best, redis.call('ZRANK', KEYS[1], ARGV[1])}
)";

// Redis turns a Lua false into a nil reply, which entry() reads as an unknown name.
constexpr const char* kEntry = R"(
local stored = redis.call('ZSCORE', KEYS[1], ARGV[1])
if not stored then return false end
return {0 - tonumber(stored), redis.call('ZRANK', KEYS[1], ARGV[1])}
)";

const redisReply& element(const redisReply& reply, size_t index) {
    if (reply.type != REDIS_REPLY_ARRAY || index >= reply.elements) throw StoreError("redis: unexpected reply");
    return *reply.element[index];
}

long long integerAt(const redisReply& reply, size_t index) {
    const redisReply& item = element(reply, index);
    if (item.type != REDIS_REPLY_INTEGER) throw StoreError("redis: unexpected reply");
    return item.integer;
}

std::string textAt(const redisReply& reply, size_t index) {
    const redisReply& item = element(reply, index);
    if (item.type != REDIS_REPLY_STRING) throw StoreError("redis: unexpected reply");
    return std::string(item.str, item.len);
}

// scoreAt is the index of the score, and the rank must follow it. The reply {1, 150, 0} read with
// scoreAt 1 gives score 150 and place 1.
Entry entryFrom(const redisReply& reply, size_t scoreAt, const std::string& name) {
    return {static_cast<int>(integerAt(reply, scoreAt + 1) + 1), name, static_cast<int>(integerAt(reply, scoreAt))};
}

// Codes the write scripts answer with first.
WriteResult writeResult(const redisReply& reply, const std::string& name) {
    switch (integerAt(reply, 0)) {
    case 0: return {WriteOutcome::NameTaken, {}};
    case 1: return {WriteOutcome::Done, entryFrom(reply, 1, name)};
    case 2: return {WriteOutcome::NoSuchName, {}};
    case 3: return {WriteOutcome::WrongToken, {}};
    default: throw StoreError("redis: unexpected reply");
    }
}

} // namespace

RedisStore::RedisStore(const std::string& address, std::chrono::milliseconds timeout) : redis_(address, timeout) {}

std::string RedisStore::configOf(const std::string& node, const std::string& setting) {
    const RedisReply reply = redis_.commandAt(node, {"CONFIG", "GET", setting});
    return reply->type == REDIS_REPLY_ARRAY && reply->elements == 2 ? textAt(*reply, 1) : "";
}

std::string RedisStore::durabilityProblem() {
    for (const std::string& node : redis_.primaries()) {
        const std::string appendOnly = configOf(node, "appendonly");
        const std::string fsync = configOf(node, "appendfsync");
        if (appendOnly != "yes") return "redis at " + node + " keeps no log of its writes (appendonly " + appendOnly + ")";
        if (fsync != "always" && fsync != "everysec")
            return "redis at " + node + " leaves its log to the system to write out (appendfsync " + fsync + ")";
    }
    return "";
}

RedisReply RedisStore::run(const char* script, const std::string& board, std::vector<std::string> args) {
    const std::string tag = "plinkora:{" + board + "}:";
    std::vector<std::string> argv{"EVAL", script, "2", tag + "scores", tag + "tokens"};
    for (std::string& arg : args) argv.push_back(std::move(arg));
    return redis_.command(argv, argv[3], RedisCluster::Repeat::Safe);
}

WriteResult RedisStore::registerName(const std::string& board, const std::string& name, int score,
                                     const std::string& tokenHash) {
    // The temporary reply lives until the end of this full expression, long enough for writeResult
    // to copy what it needs.
    return writeResult(*run(kRegister, board, {name, std::to_string(score), tokenHash}), name);
}

WriteResult RedisStore::postScore(const std::string& board, const std::string& name, int score,
                                  const std::string& tokenHash) {
    return writeResult(*run(kPost, board, {name, std::to_string(score), tokenHash}), name);
}

std::optional<Entry> RedisStore::entry(const std::string& board, const std::string& name) {
    const RedisReply reply = run(kEntry, board, {name});
    if (reply->type == REDIS_REPLY_NIL) return std::nullopt;
    return entryFrom(*reply, 0, name);
}

WriteOutcome RedisStore::checkHolder(const std::string& board, const std::string& name, const std::string& tokenHash) {
    const std::string tokens = "plinkora:{" + board + "}:tokens";
    const RedisReply held = redis_.command({"HGET", tokens, name}, tokens, RedisCluster::Repeat::Safe);
    if (held->type != REDIS_REPLY_STRING) return WriteOutcome::NoSuchName;
    return sameHash(std::string(held->str, held->len), tokenHash) ? WriteOutcome::Done : WriteOutcome::WrongToken;
}

// Native commands in one round trip: the count, the leaders (minus scores) and, when asked,
// the caller's own score and rank.
// Redis boards have no versions: their entries always come.
Listing RedisStore::listing(const std::string& board, const std::optional<std::string>& name, int top, long long) {
    const std::string scores = "plinkora:{" + board + "}:scores";
    std::vector<std::vector<std::string>> reads{{"ZCARD", scores},
                                                {"ZRANGE", scores, "0", std::to_string(top - 1), "WITHSCORES"}};
    if (name) {
        reads.push_back({"ZSCORE", scores, *name});
        reads.push_back({"ZRANK", scores, *name});
    }
    const std::vector<RedisReply> replies = redis_.pipeline(reads, scores);
    Listing out;
    if (replies[0]->type != REDIS_REPLY_INTEGER) throw StoreError("redis: unexpected reply");
    out.total = replies[0]->integer;
    const redisReply& leaders = *replies[1];
    for (size_t i = 0; i + 1 < leaders.elements; i += 2)
        out.entries.push_back(
            {static_cast<int>(out.entries.size()) + 1, textAt(leaders, i), -std::stoi(textAt(leaders, i + 1))});
    if (name && replies[2]->type == REDIS_REPLY_STRING && replies[3]->type == REDIS_REPLY_INTEGER)
        out.own = Entry{static_cast<int>(replies[3]->integer) + 1, *name,
                        -std::stoi(std::string(replies[2]->str, replies[2]->len))};
    return out;
}

} // namespace board
