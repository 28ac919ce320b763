#include "server/SqlStatement.hpp"

#include "server/StoreError.hpp"

#include <sqlite3.h>

namespace board {
namespace {

[[noreturn]] void fail(sqlite3* db, const char* what) {
    throw StoreError(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db));
}

} // namespace

SqlStatement::SqlStatement(sqlite3* db, const char* sql) : db_(db) {
    // The persistent flag tells SQLite that the statement will be kept and reused many times.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) fail(db, "prepare");
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

SqlStatement& SqlStatement::start() {
    sqlite3_reset(stmt_);
    // A reset alone keeps the old bindings; without this, a forgotten parameter would reuse the
    // last run's value instead of NULL.
    sqlite3_clear_bindings(stmt_);
    return *this;
}

SqlStatement& SqlStatement::bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before step.
    if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        fail(db_, "bind");
    return *this;
}

SqlStatement& SqlStatement::bind(int index, long long value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail(db_, "bind");
    return *this;
}

bool SqlStatement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(db_, "step");
}

long long SqlStatement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string SqlStatement::text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
    // SQLite returns a null pointer for both NULL and a zero-length value; both become an empty
    // string.
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
}

void configureSqlite() { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); }

sqlite3* openSqlite(const std::string& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        const std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw StoreError("cannot open " + path + ": " + why);
    }
    sqlite3_busy_timeout(db, 5000);
    execSql(db, "PRAGMA synchronous=FULL");
    return db;
}

void execSql(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db, "exec");
}

void resetStatements(sqlite3* db) {
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(db, nullptr); stmt; stmt = sqlite3_next_stmt(db, stmt)) sqlite3_reset(stmt);
}

} // namespace board
