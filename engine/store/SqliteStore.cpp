#include "engine/store/SqliteStore.hpp"

#include "engine/core/Log.hpp"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <sqlite3.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

EM_JS(void, savePageProgress, (), {
    if (Module.saveProgress) Module.saveProgress();
});
#endif

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace eng {
namespace fs = std::filesystem;

namespace {

// Opening may wait this long for a support tool that holds the file; a write never waits.
constexpr int openWaitMs = 200;
// Waiting writes are tried again this often.
constexpr auto retryEvery = std::chrono::seconds(1);

constexpr const char* createSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY,"
    " kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);";

// Rewinds a statement for its next use however this use ends; an open read would
// otherwise hold back the write-ahead log.
struct Rewind {
    sqlite3_stmt* statement;
    ~Rewind() { sqlite3_reset(statement); }
};

void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string_view columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, sqlite3_column_bytes(statement, column)) : std::string_view();
}

// Reads the value of a row whose columns 0 and 1 are kind and value; a kind the game
// does not know reads as no value.
std::optional<StoreValue> rowValue(sqlite3_stmt* statement) {
    const std::string_view kind = columnText(statement, 0);
    if (kind == "int") return sqlite3_column_int(statement, 1);
    if (kind == "float") return static_cast<float>(sqlite3_column_double(statement, 1));
    if (kind == "text") return std::string(columnText(statement, 1));
    return std::nullopt;
}

// SQLite would take the journal files beside a foreign file for its own and discard
// them on closing, so a file without the database header is caught before opening it.
bool hasForeignHeader(const std::string& path) {
    static constexpr std::string_view magic("SQLite format 3", 16); // with its closing NUL
    std::ifstream in(path, std::ios::binary);
    char header[magic.size()] = {};
    in.read(header, magic.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    return got > 0 && std::string_view(header, got) != magic; // an empty file is a new database
}

// Only an ordinary file (or a link to one) is ever opened, and so ever moved aside.
bool isFileOrMissing(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    return status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular;
}

bool makeParentFolder(const std::string& path, std::string& why) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code error;
    if (!parent.empty()) fs::create_directories(parent, error);
    if (error) why = "cannot create folder " + parent.string() + ": " + error.message();
    return !error;
}

// "<path>.corrupt-<UTC time>", with a counter when that name is already taken.
std::string unusedAsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = path + ".corrupt-" + stamp;
    std::string name = base;
    for (int n = 2; fs::exists(name) || fs::exists(name + "-wal"); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Renames the file with its journal companions, which stay a readable pair under the
// new name. The companions go first: a log left beside a fresh file would be replayed
// into it.
bool moveAside(const std::string& path, const std::string& moved, std::string& why) {
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::error_code error;
        if (!fs::exists(path + suffix, error)) continue;
        fs::rename(path + suffix, moved + suffix, error);
        if (error) {
            why = "cannot move " + path + suffix + " aside: " + error.message();
            return false;
        }
    }
    return true;
}

} // namespace

void SqliteStore::CloseDb::operator()(sqlite3* db) const { sqlite3_close(db); }

void SqliteStore::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    std::string why;
    Opened opened = Opened::Failed;
    if (makeParentFolder(path_, why)) opened = open(path_, openWaitMs, why);
    else takeFileValues({}); // with no folder there is no file either
    if (opened == Opened::Corrupt) opened = replaceCorruptFile(why);
    if (opened == Opened::Ready) return;
    close();
    Log::write("Progress store " + path_ + " cannot be " + (read_ ? "used" : "read") + " (" + why +
               "); progress is kept in memory and the file is tried again");
    problem_ = why;
    nextTry_ = std::chrono::steady_clock::now() + retryEvery;
}

#ifdef __EMSCRIPTEN__
// The page mounts the browser's own database (IndexedDB) here and fills it before the game
// starts.
std::string SqliteStore::defaultPath() { return "/progress/progress.db"; }

// The file lives in memory until the page copies the folder back to IndexedDB.
void SqliteStore::keepInBrowser() { savePageProgress(); }
#else
void SqliteStore::keepInBrowser() {}

std::string SqliteStore::defaultPath() {
    if (char* folder = SDL_GetPrefPath("Plinkora", "Plinkora")) {
        std::string path = std::string(folder) + "progress.db";
        SDL_free(folder);
        return path;
    }
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : ".") / ".local/share/plinkora/progress.db").string();
}
#endif

std::vector<StoreEntry> SqliteStore::entries() {
    std::vector<StoreEntry> all;
    for (const auto& [key, value] : values_) all.push_back({key, value});
    return all;
}

std::optional<StoreValue> SqliteStore::find(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void SqliteStore::put(const std::string& key, StoreValue value) {
    values_[key] = value;
    waiting_[key] = std::move(value);
    if (db_) saveWaiting();
}

std::string SqliteStore::saveProblem() const {
    if (!read_) return "the file could not be read: " + problem_;
    if (waiting_.empty()) return "";
    return std::to_string(waiting_.size()) + (waiting_.size() == 1 ? " write waits: " : " writes wait: ") + problem_;
}

std::string SqliteStore::notice() const {
    if (!read_) return kInUseText;
    if (!waiting_.empty()) return kCannotSaveText;
    if (!movedTo_.empty()) return "Progress file was damaged; a copy was kept at " + movedTo_;
    return "";
}

void SqliteStore::retrySaving(bool now) {
    if ((read_ && waiting_.empty()) || (!now && std::chrono::steady_clock::now() < nextTry_)) return;
    if (!db_) {
        std::string why;
        if (open(path_, 0, why) != Opened::Ready) {
            close();
            problem_ = why;
            nextTry_ = std::chrono::steady_clock::now() + retryEvery;
            return;
        }
        Log::write("Progress store " + path_ + " can be used again");
    }
    if (!waiting_.empty()) saveWaiting();
}

bool SqliteStore::saveWaiting() {
    sqlite3* db = db_.get();
    bool saved = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (auto it = waiting_.begin(); saved && it != waiting_.end(); ++it) {
        sqlite3_stmt* statement = upsert_.get();
        Rewind rewind{statement};
        bindText(statement, 1, it->first);
        bindText(statement, 2, kindName(it->second));
        if (const int* i = std::get_if<int>(&it->second)) sqlite3_bind_int(statement, 3, *i);
        else if (const float* f = std::get_if<float>(&it->second)) sqlite3_bind_double(statement, 3, *f);
        else bindText(statement, 3, std::get<std::string>(it->second));
        saved = sqlite3_step(statement) == SQLITE_DONE;
    }
    saved = saved && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (saved) {
        keepInBrowser();
        if (!problem_.empty()) Log::write("Progress store " + path_ + ": the waiting writes are saved");
        waiting_.clear();
        problem_.clear();
        return true;
    }
    const std::string why = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (problem_.empty()) report("cannot save yet; the writes are kept and tried again");
    problem_ = why;
    nextTry_ = std::chrono::steady_clock::now() + retryEvery;
    return false;
}

SqliteStore::Opened SqliteStore::open(const std::string& file, int waitMs, std::string& why) {
    close();
    if (!isFileOrMissing(file)) {
        why = "not a file";
        return Opened::Failed;
    }
    if (hasForeignHeader(file)) {
        why = "file is not a database";
        return Opened::Corrupt;
    }
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (code != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        // A file that is not there yet holds no progress to keep.
        if (!fs::exists(file)) takeFileValues({});
        return Opened::Failed;
    }
    sqlite3_busy_timeout(db, waitMs);
    // The file is read before anything changes it, so that a corrupt one is moved aside as it
    // was found and a read that only needs the file shared is not held up by a change that
    // needs it alone (the journal mode).
    Opened opened = check(why);
    if (opened == Opened::Ready) opened = readFile(why);
    if (opened == Opened::Ready && sqlite3_db_readonly(db, "main") == 1) {
        why = "the file is read-only";
        return Opened::Failed;
    }
    if (opened == Opened::Ready) opened = run(createSql, why);
    if (opened == Opened::Ready) opened = prepare(select_, "SELECT kind, value FROM prefs WHERE key = ?1", why);
    if (opened == Opened::Ready)
        opened = prepare(upsert_,
                         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key)"
                         " DO UPDATE SET kind = excluded.kind, value = excluded.value",
                         why);
    if (opened == Opened::Ready) opened = run("PRAGMA synchronous=FULL; PRAGMA journal_mode=WAL;", why);
    // From now on a lock makes a write wait in memory, not the game.
    if (opened == Opened::Ready) sqlite3_busy_timeout(db, 0);
    return opened;
}

// Reads the file's values when it has its table; a file without one holds none yet.
SqliteStore::Opened SqliteStore::readFile(std::string& why) {
    Statement hasTable;
    Opened opened =
        prepare(hasTable, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", why);
    if (opened != Opened::Ready) return opened;
    const int code = sqlite3_step(hasTable.get());
    if (code != SQLITE_ROW) return failure(code, why);
    if (sqlite3_column_int(hasTable.get(), 0) == 0) {
        takeFileValues({});
        return Opened::Ready;
    }
    opened = prepare(selectAll_, "SELECT kind, value, key FROM prefs ORDER BY key", why);
    return opened == Opened::Ready ? readAll(why) : opened;
}

SqliteStore::Opened SqliteStore::readAll(std::string& why) {
    sqlite3_stmt* statement = selectAll_.get();
    Rewind rewind{statement};
    std::map<std::string, StoreValue> file;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        if (auto value = rowValue(statement)) file.emplace(std::string(columnText(statement, 2)), *value);
    if (code != SQLITE_DONE) return failure(code, why);
    takeFileValues(std::move(file));
    return Opened::Ready;
}

// The first read gives the file's values precedence over the writes made before it (the
// game could not see them); a later read, after the file was lost for a while, keeps what
// the game has since seen and written.
void SqliteStore::takeFileValues(std::map<std::string, StoreValue> file) {
    if (read_) {
        for (auto& [key, value] : file) values_.try_emplace(key, std::move(value));
        for (const auto& [key, value] : waiting_) values_[key] = value;
        return;
    }
    read_ = true;
    std::size_t overruled = 0;
    for (auto& [key, value] : file) {
        overruled += waiting_.erase(key);
        values_[key] = std::move(value);
    }
    if (overruled > 0)
        Log::write("Progress store " + path_ + " was read late: " + std::to_string(overruled) +
                   " values written before it kept the file's saved progress");
}

SqliteStore::Opened SqliteStore::run(const char* sql, std::string& why) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return Opened::Ready;
    return failure(sqlite3_errcode(db_.get()), why);
}

// A damaged page inside an otherwise valid file shows up here rather than as lost
// progress later.
SqliteStore::Opened SqliteStore::check(std::string& why) {
    Statement statement;
    if (Opened prepared = prepare(statement, "PRAGMA quick_check(1)", why); prepared != Opened::Ready) return prepared;
    const int code = sqlite3_step(statement.get());
    if (code != SQLITE_ROW) return failure(code, why);
    const std::string_view verdict = columnText(statement.get(), 0);
    if (verdict == "ok") return Opened::Ready;
    why = verdict;
    std::replace(why.begin(), why.end(), '\n', ' '); // the log takes one line
    return Opened::Corrupt;
}

SqliteStore::Opened SqliteStore::prepare(Statement& statement, const char* sql, std::string& why) {
    sqlite3_stmt* prepared = nullptr;
    const int code = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    statement.reset(prepared);
    return code == SQLITE_OK ? Opened::Ready : failure(code, why);
}

// Content that is not a database, or whose table is not ours, is corrupt; anything
// else (locks, permissions, a full disk) is a failure to open that leaves the file be.
SqliteStore::Opened SqliteStore::failure(int code, std::string& why) const {
    why = sqlite3_errmsg(db_.get());
    const int primary = code & 0xff;
    const bool corrupt = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
    return corrupt ? Opened::Corrupt : Opened::Failed;
}

SqliteStore::Opened SqliteStore::replaceCorruptFile(std::string& why) {
    close();
    const std::string moved = unusedAsideName(path_);
    const std::string problem = why;
    if (!moveAside(path_, moved, why)) return Opened::Failed;
    Log::write("Progress store " + path_ + " was corrupt (" + problem + "); moved it to " + moved +
               " and started an empty store");
    movedTo_ = moved;
    // Nothing read from the corrupt file counts; what the game writes from now on does.
    values_ = waiting_;
    read_ = false;
    return open(path_, openWaitMs, why);
}

void SqliteStore::close() {
    select_.reset();
    upsert_.reset();
    selectAll_.reset();
    db_.reset();
}

void SqliteStore::report(const std::string& what) const {
    Log::write("Progress store " + path_ + ": " + what + ": " + sqlite3_errmsg(db_.get()));
}

} // namespace eng
