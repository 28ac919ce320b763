#pragma once
#include "engine/store/KeyValueStore.hpp"

#include <chrono>
#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// The progress store on disk: one SQLite file holding the single table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)
// with each value stored as INTEGER, REAL or TEXT by its kind. Support tools read and
// seed this file, so its layout never changes. Every write is its own committed
// transaction, so a kill at any moment keeps every write that has returned.
//
// The values are read once, when the file opens, and kept: reads never touch the disc.
// A write that cannot be committed at once (the file locked by another program,
// read-only, its folder unwritable) never waits: it is kept, read back, and retried about
// once a second (retrySaving, called every frame) until it lands.
//
// No write reaches the file before its values have been read: while another program keeps
// it from being read, the game plays on what it knows, says so, and reading is retried. On
// the late read the file's values win over the writes made without them, so progress
// already saved is never overwritten by a game that could not see it.
class SqliteStore final : public KeyValueStore {
public:
    // Opens the file, creating it and its folders when missing. A corrupt file is moved
    // aside (renamed, never deleted) and an empty store started; a file that cannot be
    // used yet keeps every write waiting for it, and opening is tried again. Both are logged.
    // A path that names something other than a file (a device, a pipe, a folder) is never
    // opened nor moved: progress stays in memory.
    explicit SqliteStore(std::string path);

    // The player's own store file in the per-user data folder.
    static std::string defaultPath();

    // True while the file cannot be used and progress lives in memory only.
    bool inMemory() const { return !db_; }
    // True until the file's values have been read (or the file was found to hold none).
    bool unread() const { return !read_; }
    // Where a damaged file was moved to, or "".
    const std::string& movedTo() const { return movedTo_; }
    // The player's texts about the store.
    static constexpr const char* kInUseText = "Progress is in use by another program, retrying";
    static constexpr const char* kCannotSaveText = "Progress cannot be saved yet";

    std::vector<StoreEntry> entries() override;
    std::string saveProblem() const override;
    void retrySaving(bool now = false) override;
    std::string notice() const override;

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

    // Opens the file and reads every value from it; `wait` is how long a lock may hold it up.
    Opened open(const std::string& file, int waitMs, std::string& why);
    Opened readFile(std::string& why);
    Opened readAll(std::string& why);
    void takeFileValues(std::map<std::string, StoreValue> file);
    // Commits every waiting write in one transaction, or keeps them all.
    bool saveWaiting();
    // In a browser, hands the saved file on to the page's lasting storage.
    static void keepInBrowser();
    Opened check(std::string& why);
    Opened run(const char* sql, std::string& why);
    Opened prepare(Statement& statement, const char* sql, std::string& why);
    Opened failure(int code, std::string& why) const;
    Opened replaceCorruptFile(std::string& why);
    void close();
    void report(const std::string& what) const;

    std::string path_;
    std::map<std::string, StoreValue> values_;  // every value, as the game sees it
    std::map<std::string, StoreValue> waiting_; // written but not yet on the disc
    std::string problem_;                       // why the waiting writes wait
    bool read_ = false;                         // the file's values are in values_
    std::string movedTo_;                       // where a damaged file went
    std::chrono::steady_clock::time_point nextTry_{};
    // Declared before the statements so that they are finalised first.
    std::unique_ptr<sqlite3, CloseDb> db_;
    Statement select_, upsert_, selectAll_;
};

} // namespace eng
