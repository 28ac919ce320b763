#include "server/RedisLevelStore.hpp"

#include "server/StoreError.hpp"

#include <hiredis/hiredis.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>

using nlohmann::json;

namespace board {
namespace {

// KEYS: next id, entries, lines, work, claims. ARGV: name, seed, moves, line. The same claim
// again (a post sent twice) answers with its first entry, so the script is safe to send twice.
constexpr const char* kAdd = R"(
local claim = redis.sha1hex(ARGV[1] .. '\n' .. ARGV[2] .. '\n' .. ARGV[3] .. '\n' .. ARGV[4])
local known = redis.call('HGET', KEYS[5], claim)
if known and redis.call('HEXISTS', KEYS[2], known) == 1 then return known end
local id = tostring(redis.call('INCR', KEYS[1]))
redis.call('HSET', KEYS[5], claim, id)
redis.call('HSET', KEYS[2], id, cjson.encode({name = ARGV[1], seed = ARGV[2], moves = tonumber(ARGV[3]),
  status = 'pending', reason = '', timeLeftMs = 0}))
redis.call('HSET', KEYS[3], id, ARGV[4])
redis.call('XADD', KEYS[4], '*', 'id', id)
return id
)";

// KEYS: entries, board, best, work. ARGV: id, status, reason, moves, time left, rank, message.
constexpr const char* kRecord = R"(
local raw = redis.call('HGET', KEYS[1], ARGV[1])
if raw then
  local entry = cjson.decode(raw)
  if entry.status == 'pending' then
    entry.status = ARGV[2]
    entry.reason = ARGV[3]
    entry.moves = tonumber(ARGV[4])
    entry.timeLeftMs = tonumber(ARGV[5])
    redis.call('HSET', KEYS[1], ARGV[1], cjson.encode(entry))
    if ARGV[2] == 'verified' then
      local held = redis.call('ZSCORE', KEYS[2], entry.name)
      if not held or tonumber(ARGV[6]) < tonumber(held) then
        redis.call('ZADD', KEYS[2], ARGV[6], entry.name)
        redis.call('HSET', KEYS[3], entry.name, ARGV[1])
      end
    end
  end
end
redis.call('XACK', KEYS[4], 'verifiers', ARGV[7])
return 1
)";

std::string text(const redisReply& reply) {
    return reply.type == REDIS_REPLY_STRING ? std::string(reply.str, reply.len) : std::string();
}

long long nowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool isArray(const redisReply& reply, size_t atLeast) {
    return reply.type == REDIS_REPLY_ARRAY && reply.elements >= atLeast;
}

std::string rankText(int level, int moves, int timeLeftMs) {
    return std::to_string(std::llround(rankOf(level, moves, timeLeftMs)));
}

} // namespace

RedisLevelStore::RedisLevelStore(const std::string& address, std::chrono::milliseconds claimTime)
    : redis_(address), claimTime_(claimTime) {}

std::string RedisLevelStore::key(int level, const char* part) {
    return "plinkora:{level-" + std::to_string(level) + "}:" + part;
}

RedisReply RedisLevelStore::onLevel(int level, std::vector<std::string> argv, RedisCluster::Repeat repeat) {
    return redis_.command(argv, key(level, "entries"), repeat);
}

std::string RedisLevelStore::addPending(const LevelPost& post) {
    const RedisReply id = onLevel(post.level,
                                  {"EVAL", kAdd, "5", key(post.level, "next"), key(post.level, "entries"),
                                   key(post.level, "lines"), key(post.level, "work"), key(post.level, "claims"),
                                   post.name, std::to_string(post.seed), std::to_string(post.moves), post.line},
                                  RedisCluster::Repeat::Safe);
    return text(*id);
}

std::optional<LevelEntry> RedisLevelStore::levelEntry(int level, const std::string& id) {
    const RedisReply raw = onLevel(level, {"HGET", key(level, "entries"), id}, RedisCluster::Repeat::Safe);
    if (raw->type != REDIS_REPLY_STRING) return std::nullopt;
    const json entry = json::parse(text(*raw), nullptr, false);
    if (!entry.is_object()) throw StoreError("redis: a damaged level entry");
    return LevelEntry{id, level, entry.value("name", ""), entry.value("moves", 0), entry.value("timeLeftMs", 0),
                      entry.value("status", ""), entry.value("reason", ""), std::stoll(entry.value("seed", "0"))};
}

std::optional<std::string> RedisLevelStore::verifiedLine(int level, const std::string& id) {
    const std::optional<LevelEntry> entry = levelEntry(level, id);
    if (!entry || entry->status != "verified") return std::nullopt;
    const RedisReply line = onLevel(level, {"HGET", key(level, "lines"), id}, RedisCluster::Repeat::Safe);
    if (line->type != REDIS_REPLY_STRING) return std::nullopt;
    return text(*line);
}

LevelListing RedisLevelStore::levelListing(int level, const std::optional<std::string>& around, int top) {
    LevelListing out;
    const auto safe = RedisCluster::Repeat::Safe;
    const RedisReply leaders =
        onLevel(level, {"ZRANGE", key(level, "board"), "0", std::to_string(top - 1), "WITHSCORES"}, safe);
    std::vector<std::string> lookup{"HMGET", key(level, "best")};
    for (size_t i = 0; i + 1 < leaders->elements; i += 2) {
        const std::string name = text(*leaders->element[i]);
        const auto [moves, timeLeft] = fromRank(level, std::stod(text(*leaders->element[i + 1])));
        out.entries.push_back({static_cast<int>(out.entries.size()) + 1, name, moves, timeLeft, ""});
        lookup.push_back(name);
    }
    if (!out.entries.empty()) {
        const RedisReply ids = onLevel(level, lookup, safe);
        for (size_t i = 0; i < out.entries.size() && i < ids->elements; ++i) out.entries[i].id = text(*ids->element[i]);
    }
    if (around) {
        const RedisReply rank = onLevel(level, {"ZRANK", key(level, "board"), *around}, safe);
        if (rank->type == REDIS_REPLY_INTEGER) {
            const RedisReply score = onLevel(level, {"ZSCORE", key(level, "board"), *around}, safe);
            const RedisReply id = onLevel(level, {"HGET", key(level, "best"), *around}, safe);
            const auto [moves, timeLeft] = fromRank(level, std::stod(text(*score)));
            out.own = LevelPlace{static_cast<int>(rank->integer) + 1, *around, moves, timeLeft, text(*id)};
        }
    }
    out.total = onLevel(level, {"ZCARD", key(level, "board")}, safe)->integer;
    return out;
}

// Every level's stream and group exist before any verifier reads: a group made later would
// start after the work posted before it.
void RedisLevelStore::makeGroups() {
    for (int level = 1; level <= kLevels; ++level) {
        try {
            onLevel(level, {"XGROUP", "CREATE", key(level, "work"), kGroup, "0", "MKSTREAM"}, RedisCluster::Repeat::Safe);
        } catch (const StoreError& e) {
            if (std::string(e.what()).find("BUSYGROUP") == std::string::npos) throw;
        }
    }
}

std::optional<Work> RedisLevelStore::workFrom(int level, const redisReply& messages, const std::string& verifier) {
    if (!isArray(messages, 1)) return std::nullopt;
    const redisReply& message = *messages.element[0];
    if (!isArray(message, 2) || !isArray(*message.element[1], 2)) return std::nullopt;
    Work work;
    work.ticket = text(*message.element[0]);
    work.id = text(*message.element[1]->element[1]);
    const RedisReply raw = onLevel(level, {"HGET", key(level, "entries"), work.id}, RedisCluster::Repeat::Safe);
    const RedisReply line = onLevel(level, {"HGET", key(level, "lines"), work.id}, RedisCluster::Repeat::Safe);
    const json entry = json::parse(text(*raw), nullptr, false);
    if (!entry.is_object()) { // nothing left to verify: let the message go
        onLevel(level, {"XACK", key(level, "work"), kGroup, work.ticket}, RedisCluster::Repeat::Safe);
        return takeWork(verifier);
    }
    work.post = {level, entry.value("name", ""), std::stoll(entry.value("seed", "0")), entry.value("moves", 0), text(*line)};
    return work;
}

std::optional<Work> RedisLevelStore::claimAbandoned(int level, const std::string& verifier) {
    const RedisReply claimed = onLevel(level,
                                       {"XAUTOCLAIM", key(level, "work"), kGroup, verifier,
                                        std::to_string(claimTime_.count()), "0-0", "COUNT", "1"},
                                       RedisCluster::Repeat::Safe);
    if (!isArray(*claimed, 2)) return std::nullopt;
    return workFrom(level, *claimed->element[1], verifier);
}

std::optional<Work> RedisLevelStore::takeWork(const std::string& verifier) {
    std::call_once(groups_, [this] { makeGroups(); });
    const long long now = nowMillis();
    if (now - lastSweep_ >= claimTime_.count() / 2) {
        lastSweep_ = now;
        for (int level = 1; level <= kLevels; ++level)
            if (std::optional<Work> work = claimAbandoned(level, verifier)) return work;
    }
    for (int tried = 0; tried < kLevels; ++tried) {
        const int level = nextLevel_++ % kLevels + 1;
        const RedisReply read = onLevel(
            level, {"XREADGROUP", "GROUP", kGroup, verifier, "COUNT", "1", "STREAMS", key(level, "work"), ">"},
            RedisCluster::Repeat::Safe);
        if (isArray(*read, 1) && isArray(*read->element[0], 2))
            if (std::optional<Work> work = workFrom(level, *read->element[0]->element[1], verifier)) return work;
    }
    return std::nullopt;
}

void RedisLevelStore::record(const Work& work, const Verdict& verdict) {
    const int level = work.post.level;
    const int moves = verdict.verified ? verdict.moves : work.post.moves;
    onLevel(level,
            {"EVAL", kRecord, "4", key(level, "entries"), key(level, "board"), key(level, "best"), key(level, "work"),
             work.id, verdict.verified ? "verified" : "refused", verdict.reason, std::to_string(moves),
             std::to_string(verdict.timeLeftMs), rankText(level, verdict.moves, verdict.timeLeftMs), work.ticket},
            RedisCluster::Repeat::Safe);
}

} // namespace board
