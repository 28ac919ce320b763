#include "server/SqliteLevelStore.hpp"

#include "server/SqlStatement.hpp"
#include "server/StoreError.hpp"

#include <sqlite3.h>

namespace board {
namespace {

// `held_until` (milliseconds since the epoch) marks a line a verifier is replaying.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS level_entries(
  id INTEGER PRIMARY KEY, level INTEGER NOT NULL, name TEXT NOT NULL, seed INTEGER NOT NULL,
  moves INTEGER NOT NULL, line TEXT NOT NULL, status TEXT NOT NULL DEFAULT 'pending',
  reason TEXT NOT NULL DEFAULT '', time_left_ms INTEGER NOT NULL DEFAULT 0, held_until INTEGER);
CREATE INDEX IF NOT EXISTS level_entries_pending ON level_entries(id) WHERE status = 'pending';
CREATE INDEX IF NOT EXISTS level_entries_names ON level_entries(level, name);
CREATE TABLE IF NOT EXISTS level_best(
  level INTEGER NOT NULL, name TEXT NOT NULL, rank INTEGER NOT NULL, entry INTEGER NOT NULL,
  PRIMARY KEY (level, name)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS level_best_order ON level_best(level, rank, name);
)";

long long nowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long long idNumber(const std::string& id) {
    if (id.empty() || id.size() > 18 || id.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoll(id);
}

// The tables are made before any statement is prepared on them.
sqlite3* withLevelTables(sqlite3* db) {
    try {
        execSql(db, "PRAGMA journal_mode=WAL");
        execSql(db, kSchema);
    } catch (const StoreError&) {
        sqlite3_close(db);
        throw;
    }
    return db;
}

} // namespace

struct SqliteLevelStore::Statements {
    explicit Statements(const std::string& path) : db(withLevelTables(openSqlite(path))) {}
    ~Statements() { sqlite3_close_v2(db); }

    sqlite3* db;
    SqlStatement add{db, "INSERT INTO level_entries(level, name, seed, moves, line) VALUES (?1, ?2, ?3, ?4, ?5)"};
    SqlStatement claimed{db, "SELECT id FROM level_entries WHERE level = ?1 AND name = ?2 AND seed = ?3 AND moves = ?4 "
                             "AND line = ?5"};
    SqlStatement find{db, "SELECT name, moves, time_left_ms, status, reason, seed FROM level_entries WHERE level = ?1 AND id = ?2"};
    SqlStatement line{db, "SELECT line FROM level_entries WHERE level = ?1 AND id = ?2 AND status = 'verified'"};
    SqlStatement top{db, "SELECT name, rank, entry FROM level_best WHERE level = ?1 ORDER BY rank, name LIMIT ?2"};
    SqlStatement best{db, "SELECT rank, entry FROM level_best WHERE level = ?1 AND name = ?2"};
    SqlStatement ahead{db, "SELECT count(*) FROM level_best WHERE level = ?1 AND (rank < ?2 OR (rank = ?2 AND name < ?3))"};
    SqlStatement names{db, "SELECT count(*) FROM level_best WHERE level = ?1"};
    SqlStatement take{db, "UPDATE level_entries SET held_until = ?1 WHERE id = (SELECT id FROM level_entries "
                          "WHERE status = 'pending' AND (held_until IS NULL OR held_until < ?2) ORDER BY id LIMIT 1) "
                          "RETURNING id, level, name, seed, moves, line"};
    SqlStatement decide{db, "UPDATE level_entries SET status = ?2, reason = ?3, moves = ?4, time_left_ms = ?5, "
                            "held_until = NULL WHERE id = ?1 AND status = 'pending'"};
    SqlStatement keepBest{db, "INSERT INTO level_best(level, name, rank, entry) VALUES (?1, ?2, ?3, ?4) "
                              "ON CONFLICT (level, name) DO UPDATE SET rank = excluded.rank, entry = excluded.entry "
                              "WHERE excluded.rank < level_best.rank"};

    std::optional<LevelPlace> place(int level, const std::string& name) {
        if (!best.start().bind(1, level).bind(2, name).step()) return std::nullopt;
        const long long rank = best.integer(0);
        const std::string entry = std::to_string(best.integer(1));
        ahead.start().bind(1, level).bind(2, rank).bind(3, name).step();
        const auto [moves, timeLeft] = fromRank(level, static_cast<double>(rank));
        return LevelPlace{static_cast<int>(ahead.integer(0)) + 1, name, moves, timeLeft, entry};
    }
};

SqliteLevelStore::SqliteLevelStore(const std::string& path, std::chrono::milliseconds claimTime)
    : claimTime_(claimTime), db_(std::make_unique<Statements>(path)) {}

SqliteLevelStore::~SqliteLevelStore() = default;

template <class Change> auto SqliteLevelStore::inTransaction(Change change) {
    std::lock_guard lock(mutex_);
    execSql(db_->db, "BEGIN IMMEDIATE");
    try {
        auto result = change(*db_);
        resetStatements(db_->db);
        execSql(db_->db, "COMMIT");
        return result;
    } catch (const StoreError&) {
        resetStatements(db_->db);
        sqlite3_exec(db_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string SqliteLevelStore::addPending(const LevelPost& post) {
    return inTransaction([&](Statements& db) {
        // The same claim again (a post sent twice) is its first entry.
        if (db.claimed.start().bind(1, post.level).bind(2, post.name).bind(3, post.seed).bind(4, post.moves).bind(5, post.line).step())
            return std::to_string(db.claimed.integer(0));
        db.add.start().bind(1, post.level).bind(2, post.name).bind(3, post.seed).bind(4, post.moves).bind(5, post.line).step();
        return std::to_string(sqlite3_last_insert_rowid(db.db));
    });
}

std::optional<LevelEntry> SqliteLevelStore::levelEntry(int level, const std::string& id) {
    return inTransaction([&](Statements& db) -> std::optional<LevelEntry> {
        if (!db.find.start().bind(1, level).bind(2, idNumber(id)).step()) return std::nullopt;
        return LevelEntry{id, level, db.find.text(0), static_cast<int>(db.find.integer(1)),
                          static_cast<int>(db.find.integer(2)), db.find.text(3), db.find.text(4), db.find.integer(5)};
    });
}

std::optional<std::string> SqliteLevelStore::verifiedLine(int level, const std::string& id) {
    return inTransaction([&](Statements& db) -> std::optional<std::string> {
        if (!db.line.start().bind(1, level).bind(2, idNumber(id)).step()) return std::nullopt;
        return db.line.text(0);
    });
}

LevelListing SqliteLevelStore::levelListing(int level, const std::optional<std::string>& around, int top) {
    return inTransaction([&](Statements& db) {
        LevelListing out;
        db.top.start().bind(1, level).bind(2, top);
        while (db.top.step()) {
            const auto [moves, timeLeft] = fromRank(level, static_cast<double>(db.top.integer(1)));
            out.entries.push_back({static_cast<int>(out.entries.size()) + 1, db.top.text(0), moves, timeLeft,
                                   std::to_string(db.top.integer(2))});
        }
        if (around) out.own = db.place(level, *around);
        db.names.start().bind(1, level).step();
        out.total = db.names.integer(0);
        return out;
    });
}

std::optional<Work> SqliteLevelStore::takeWork(const std::string&) {
    return inTransaction([&](Statements& db) -> std::optional<Work> {
        const long long now = nowMillis();
        if (!db.take.start().bind(1, now + claimTime_.count()).bind(2, now).step()) return std::nullopt;
        Work work;
        work.id = std::to_string(db.take.integer(0));
        work.post = {static_cast<int>(db.take.integer(1)), db.take.text(2), db.take.integer(3),
                     static_cast<int>(db.take.integer(4)), db.take.text(5)};
        work.ticket = work.id;
        return work;
    });
}

void SqliteLevelStore::record(const Work& work, const Verdict& verdict) {
    inTransaction([&](Statements& db) {
        db.decide.start()
            .bind(1, idNumber(work.id))
            .bind(2, verdict.verified ? "verified" : "refused")
            .bind(3, verdict.reason)
            .bind(4, verdict.verified ? verdict.moves : work.post.moves)
            .bind(5, verdict.timeLeftMs)
            .step();
        if (sqlite3_changes(db.db) == 1 && verdict.verified)
            db.keepBest.start()
                .bind(1, work.post.level)
                .bind(2, work.post.name)
                .bind(3, static_cast<long long>(rankOf(work.post.level, verdict.moves, verdict.timeLeftMs)))
                .bind(4, idNumber(work.id))
                .step();
        return 0;
    });
}

} // namespace board
