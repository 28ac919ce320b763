#include "server/SqliteStore.hpp"

#include "server/SqlStatement.hpp"
#include "server/StoreError.hpp"
#include "server/Token.hpp"

#include <sqlite3.h>

#include <future>

namespace board {
namespace {

// Names are kept with their best score and the hash of their token; places and leaders are
// read from the order kept in memory (BoardOrder), which is filled from here at start.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS entries(
  board TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL, token_hash TEXT NOT NULL,
  PRIMARY KEY (board, name)) WITHOUT ROWID;
)";

// Makes the file a WAL database with the board tables before any statement is prepared on it.
std::string preparedFile(const std::string& path) {
    sqlite3* db = openSqlite(path);
    try {
        execSql(db, "PRAGMA journal_mode=WAL");
        execSql(db, kSchema);
    } catch (const StoreError&) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    return path;
}

} // namespace

struct SqliteStore::Connection {
    explicit Connection(const std::string& path) : db(openSqlite(path)) {}
    // The statements below are finalized after this body runs; close_v2 waits for them.
    ~Connection() { sqlite3_close_v2(db); }

    sqlite3* db;
    SqlStatement findEntry{db, "SELECT score, token_hash FROM entries WHERE board = ?1 AND name = ?2"};
    SqlStatement addEntry{db, "INSERT INTO entries(board, name, score, token_hash) VALUES (?1, ?2, ?3, ?4)"};
    SqlStatement raiseScore{db, "UPDATE entries SET score = ?3 WHERE board = ?1 AND name = ?2"};
    SqlStatement everyName{db, "SELECT board, name, score FROM entries"};
};

SqliteStore::SqliteStore(const std::string& path)
    : path_(preparedFile(path)), writer_(std::make_unique<Connection>(path_)) {
    for (writer_->everyName.start(); writer_->everyName.step();)
        order_.add(writer_->everyName.text(0), writer_->everyName.text(1), static_cast<int>(writer_->everyName.integer(2)));
    writer_->everyName.start();
    writeThread_ = std::thread([this] { writeLoop(); });
}

SqliteStore::~SqliteStore() {
    {
        std::lock_guard lock(queueMutex_);
        stopping_ = true;
    }
    // Writes still queued are committed before the loop ends, and the join keeps the members alive
    // until then.
    queued_.notify_one();
    writeThread_.join();
}

WriteResult SqliteStore::registerName(const std::string& board, const std::string& name, int score,
                                      const std::string& tokenHash) {
    return submit({true, board, name, tokenHash, score, {}});
}

WriteResult SqliteStore::postScore(const std::string& board, const std::string& name, int score,
                                   const std::string& tokenHash) {
    return submit({false, board, name, tokenHash, score, {}});
}

void SqliteStore::writeLater(bool registering, const std::string& board, const std::string& name, int score,
                             const std::string& tokenHash, WriteDone done) {
    enqueue({registering, board, name, tokenHash, score, std::move(done)});
}

WriteResult SqliteStore::submit(PendingWrite write) {
    std::promise<WriteResult> answered;
    std::future<WriteResult> result = answered.get_future();
    write.done = [&answered](const WriteResult& done, std::exception_ptr failure) {
        if (failure)
            answered.set_exception(failure);
        else
            answered.set_value(done);
    };
    enqueue(std::move(write));
    return result.get();
}

void SqliteStore::enqueue(PendingWrite write) {
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(write));
    }
    queued_.notify_one();
}

void SqliteStore::writeLoop() {
    for (;;) {
        std::vector<PendingWrite> batch;
        {
            std::unique_lock lock(queueMutex_);
            queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Reached with an empty queue only when stopping; while writes remain, the loop goes
            // on.
            if (queue_.empty()) return;
            // Takes everything waiting. Writes that arrive during the commit gather in the emptied
            // queue and form the next batch.
            batch.swap(queue_);
        }
        commit(batch);
    }
}

// Either every write of the batch is committed and answered, or none is acknowledged. The
// order in memory follows once the file has the batch, before anyone is answered.
void SqliteStore::commit(std::vector<PendingWrite>& batch) {
    std::vector<WriteResult> results;
    std::vector<Change> changes;
    try {
        execSql(writer_->db, "BEGIN IMMEDIATE");
        for (PendingWrite& write : batch) results.push_back(apply(write, changes));
        resetStatements(writer_->db);
        execSql(writer_->db, "COMMIT");
    } catch (const StoreError&) {
        resetStatements(writer_->db);
        sqlite3_exec(writer_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        for (PendingWrite& write : batch) write.done({}, std::current_exception());
        return;
    }
    for (const Change& change : changes) {
        if (change.from < 0)
            order_.add(change.board, change.name, change.to);
        else
            order_.raise(change.board, change.name, change.from, change.to);
    }
    // Each place is read in the order that now holds the whole batch.
    for (size_t i = 0; i < batch.size(); ++i) {
        if (results[i].outcome == WriteOutcome::Done) results[i].entry = order_.entry(batch[i].board, batch[i].name).value();
        batch[i].done(results[i], nullptr);
    }
}

WriteResult SqliteStore::apply(PendingWrite& write, std::vector<Change>& changes) {
    Connection& db = *writer_;
    const bool known = db.findEntry.start().bind(1, write.board).bind(2, write.name).step();
    if (!known && write.registering) {
        db.addEntry.start().bind(1, write.board).bind(2, write.name).bind(3, write.score).bind(4, write.tokenHash).step();
        changes.push_back({write.board, write.name, -1, write.score});
    } else {
        // Registering again with the name's own token is a retry: it counts as a post.
        const bool holder = known && sameHash(db.findEntry.text(1), write.tokenHash);
        if (write.registering && !holder) return {WriteOutcome::NameTaken, {}};
        if (!known) return {WriteOutcome::NoSuchName, {}};
        if (!holder) return {WriteOutcome::WrongToken, {}};
        const int best = static_cast<int>(db.findEntry.integer(0));
        if (write.score > best) {
            db.raiseScore.start().bind(1, write.board).bind(2, write.name).bind(3, write.score).step();
            changes.push_back({write.board, write.name, best, write.score});
        }
    }
    return {WriteOutcome::Done, {}};
}

std::unique_ptr<SqliteStore::Connection> SqliteStore::lendReader() {
    {
        std::lock_guard lock(readersMutex_);
        if (!readers_.empty()) {
            std::unique_ptr<Connection> reader = std::move(readers_.back());
            readers_.pop_back();
            return reader;
        }
    }
    // Opened outside the lock, so others can still borrow. The pool grows to the largest number of
    // reads that ran at once.
    return std::make_unique<Connection>(path_);
}

void SqliteStore::giveBack(std::unique_ptr<Connection> reader) {
    std::lock_guard lock(readersMutex_);
    readers_.push_back(std::move(reader));
}

// Runs one read in its own transaction, so its parts agree with each other.
template <class Read> auto SqliteStore::read(Read readWith) {
    std::unique_ptr<Connection> reader = lendReader();
    execSql(reader->db, "BEGIN");
    try {
        // The result must own its data, since the statements are reset and the connection returned
        // before the caller sees it.
        auto result = readWith(*reader);
        resetStatements(reader->db);
        execSql(reader->db, "COMMIT");
        giveBack(std::move(reader));
        return result;
    } catch (const StoreError&) {
        resetStatements(reader->db);
        sqlite3_exec(reader->db, "ROLLBACK", nullptr, nullptr, nullptr);
        giveBack(std::move(reader));
        throw;
    }
}

std::optional<Entry> SqliteStore::entry(const std::string& board, const std::string& name) {
    return order_.entry(board, name);
}

WriteOutcome SqliteStore::checkHolder(const std::string& board, const std::string& name, const std::string& tokenHash) {
    return read([&](Connection& db) {
        if (!db.findEntry.start().bind(1, board).bind(2, name).step()) return WriteOutcome::NoSuchName;
        return sameHash(db.findEntry.text(1), tokenHash) ? WriteOutcome::Done : WriteOutcome::WrongToken;
    });
}

Listing SqliteStore::listing(const std::string& board, const std::optional<std::string>& name, int top,
                             long long shown) {
    Listing out = order_.top(board, top, shown);
    if (name) out.own = order_.entry(board, *name);
    return out;
}

} // namespace board
