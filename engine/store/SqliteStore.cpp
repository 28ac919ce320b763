#include "engine/store/SqliteStore.hpp"

#include "engine/core/Log.hpp"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace eng {
namespace fs = std::filesystem;

namespace {

// Waiting this long for a support tool that holds the file is better than losing a write.
constexpr int busyWaitMs = 2000;

constexpr const char* memoryFile = ":memory:";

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
    Opened opened = makeParentFolder(path_, why) ? open(path_, why) : Opened::Failed;
    if (opened == Opened::Corrupt) opened = replaceCorruptFile(why);
    if (opened == Opened::Ready) return;
    Log::write("Progress store " + path_ + " cannot be used (" + why +
               "); progress is kept in memory for this run");
    inMemory_ = true;
    open(memoryFile, why);
}

std::string SqliteStore::defaultPath() {
    if (char* folder = SDL_GetPrefPath("Plinkora", "Plinkora")) {
        std::string path = std::string(folder) + "progress.db";
        SDL_free(folder);
        return path;
    }
    const char* home = std::getenv("HOME");
    return (fs::path(home ? home : ".") / ".local/share/plinkora/progress.db").string();
}

std::vector<StoreEntry> SqliteStore::entries() {
    sqlite3_stmt* statement = selectAll_.get();
    Rewind rewind{statement};
    std::vector<StoreEntry> all;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW)
        if (auto value = rowValue(statement)) all.push_back({std::string(columnText(statement, 2)), *value});
    if (code != SQLITE_DONE) report("cannot list the keys");
    return all;
}

std::optional<StoreValue> SqliteStore::find(const std::string& key) {
    sqlite3_stmt* statement = select_.get();
    Rewind rewind{statement};
    bindText(statement, 1, key);
    const int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return rowValue(statement);
    if (code != SQLITE_DONE) report("cannot read \"" + key + "\"");
    return std::nullopt;
}

void SqliteStore::put(const std::string& key, StoreValue value) {
    sqlite3_stmt* statement = upsert_.get();
    Rewind rewind{statement};
    bindText(statement, 1, key);
    bindText(statement, 2, kindName(value));
    if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *i);
    else if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *f);
    else bindText(statement, 3, std::get<std::string>(value));
    if (sqlite3_step(statement) != SQLITE_DONE) report("cannot save \"" + key + "\"");
}

SqliteStore::Opened SqliteStore::open(const std::string& file, std::string& why) {
    close();
    if (file != memoryFile && hasForeignHeader(file)) {
        why = "file is not a database";
        return Opened::Corrupt;
    }
    sqlite3* db = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (code != SQLITE_OK) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        return Opened::Failed;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        why = "the file is read-only";
        return Opened::Failed;
    }
    sqlite3_busy_timeout(db, busyWaitMs);
    // The file is only changed once it has proved readable, so that a corrupt one is
    // moved aside as it was found.
    Opened opened = check(why);
    if (opened == Opened::Ready) opened = run(createSql, why);
    if (opened == Opened::Ready) opened = prepare(select_, "SELECT kind, value FROM prefs WHERE key = ?1", why);
    if (opened == Opened::Ready)
        opened = prepare(upsert_,
                         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key)"
                         " DO UPDATE SET kind = excluded.kind, value = excluded.value",
                         why);
    if (opened == Opened::Ready)
        opened = prepare(selectAll_, "SELECT kind, value, key FROM prefs ORDER BY key", why);
    if (opened == Opened::Ready) opened = run("PRAGMA synchronous=FULL; PRAGMA journal_mode=WAL;", why);
    return opened;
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
    return open(path_, why);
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
