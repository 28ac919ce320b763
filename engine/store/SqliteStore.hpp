#pragma once
#include "engine/store/KeyValueStore.hpp"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The progress store on disk: one SQLite file holding the single table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)
// with each value stored as INTEGER, REAL or TEXT by its kind. Support tools read and
// seed this file, so its layout never changes. Every write is its own committed
// transaction, so a kill at any moment keeps every write that has returned.
class SqliteStore final : public KeyValueStore {
public:
    // Opens the file, creating it and its folders when missing. A corrupt file is moved
    // aside (renamed, never deleted) and an empty store started; a file that cannot be
    // used at all leaves the store working in memory for this run. Both are logged.
    explicit SqliteStore(std::string path);

    // The player's own store file in the per-user data folder.
    static std::string defaultPath();

    // True when the file could not be used and progress lives in memory only.
    bool inMemory() const { return inMemory_; }

    std::vector<StoreEntry> entries() override;

protected:
    std::optional<StoreValue> find(const std::string& key) override;
    void put(const std::string& key, StoreValue value) override;

private:
    enum class Opened { Ready, Corrupt, Failed };
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

    Opened open(const std::string& file, std::string& why);
    Opened check(std::string& why);
    Opened run(const char* sql, std::string& why);
    Opened prepare(Statement& statement, const char* sql, std::string& why);
    Opened failure(int code, std::string& why) const;
    Opened replaceCorruptFile(std::string& why);
    void close();
    void report(const std::string& what) const;

    std::string path_;
    bool inMemory_ = false;
    // Declared before the statements so that they are finalised first.
    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement select_, upsert_, selectAll_;
};

} // namespace eng
