#pragma once
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace board {

// One prepared statement of a connection. Values are always bound, never spliced into SQL.
// Every failure throws StoreError.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Forgets the last run and its values, ready to bind new ones.
    SqlStatement& start();
    SqlStatement& bind(int index, const std::string& text);
    SqlStatement& bind(int index, long long value);
    // True while a row is ready.
    bool step();
    long long integer(int column) const;
    std::string text(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Before SQLite is first used: no count of the memory it holds, which would otherwise make
// every allocation of every thread wait on one lock.
void configureSqlite();

// Opens (or creates) the file for reading and writing, with full syncs and a busy wait.
sqlite3* openSqlite(const std::string& path);

// Runs SQL without values (schema, transactions).
void execSql(sqlite3* db, const char* sql);

// Ends every statement of the connection that still stands on a row: such a statement
// would keep its read snapshot (and hold back the WAL) past the end of the transaction.
void resetStatements(sqlite3* db);

} // namespace board
