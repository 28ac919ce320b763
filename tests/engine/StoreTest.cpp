#include "support/GameProgram.hpp"

#include "engine/core/Log.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/store/SqliteStore.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sys/wait.h>

namespace fs = std::filesystem;
using eng::KeyValueStore;
using eng::StoreValue;

namespace {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        static int count = 0;
        path_ = game_program::scratchFolder("plinkora-store-" + std::to_string(++count) + "-");
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // An empty name gives the folder itself with a trailing slash, which the tests use for listing
    // it and as a path prefix.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// A connection to a store file as a support tool opens it, bypassing the store.
class RawDb {
public:
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void exec(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    // Every row of the query, each column as text.
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        std::vector<std::vector<std::string>> all;
        sqlite3_stmt* statement = nullptr;
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function that returns rows.
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = all.emplace_back();
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                row.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
        }
        // sqlite3_close refuses a connection that still has open statements, so each one is
        // finalized here.
        sqlite3_finalize(statement);
        return all;
    }

private:
    sqlite3* db_ = nullptr;
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeRandomBytes(const std::string& path, std::streamoff offset, std::size_t count) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    // Opening for both reading and writing keeps the existing content, so offset 4096 with count
    // 4096 changes bytes 4096 to 8191 and leaves the rest. That mode fails when there is no file
    // yet, and the second open then creates one.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(offset);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes or reads through the typed call that matches the value's kind.
void writeValue(KeyValueStore& store, const std::string& key, const StoreValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) store.setInt(key, v);
            else if constexpr (std::is_same_v<T, float>) store.setFloat(key, v);
            else store.setString(key, v);
        },
        value);
}

StoreValue readValue(KeyValueStore& store, const std::string& key, const StoreValue& def) {
    // The default's kind picks the getter, not the kind of the stored value. Passing 9.5f for a
    // key that holds the int 42 calls getFloat, which is how the tests ask for the wrong kind.
    return std::visit(
        [&](const auto& d) -> StoreValue {
            using T = std::decay_t<decltype(d)>;
            if constexpr (std::is_same_v<T, int>) return store.getInt(key, d);
            else if constexpr (std::is_same_v<T, float>) return store.getFloat(key, d);
            else return store.getString(key, d);
        },
        def);
}

struct Sample {
    StoreValue value;
    const char* kind;
};

// Includes values that lose something if handled loosely: a whole float that must not turn into an
// int, an empty text, and a text with a nul inside, whose length of 10 is given because the
// constructor would otherwise stop after "nul".
const Sample samples[] = {
    {0, "int"},
    {42, "int"},
    {INT32_MIN, "int"},
    {INT32_MAX, "int"},
    {0.1f, "float"},
    {3.0f, "float"},
    {-2.5e30f, "float"},
    {std::string(), "text"},
    {std::string("Alice"), "text"},
    {std::string("it's \"naïve\" ✓"), "text"},
    {std::string("nul\0inside", 10), "text"},
};

// Defaults unlike every sample, one per kind.
const StoreValue defaults[] = {-99, 9.5f, std::string("default")};

// The padding makes alphabetical order match sample order, which the entries() test relies on:
// "key2" would sort after "key10", while "key02" sorts before it.
std::string sampleKey(std::size_t i) { return (i < 10 ? "key0" : "key") + std::to_string(i); }

void writeSamples(KeyValueStore& store) {
    for (std::size_t i = 0; i < std::size(samples); ++i) writeValue(store, sampleKey(i), samples[i].value);
}

void expectSamples(KeyValueStore& store) {
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        SCOPED_TRACE(sampleKey(i));
        // The variant index picks the default of the same kind, so defaults must stay in the order
        // of the variant's types. As the default differs from the samples, a value that was lost
        // cannot pass as one that was read.
        EXPECT_EQ(readValue(store, sampleKey(i), defaults[samples[i].value.index()]), samples[i].value);
    }
}

// The rules every store follows, run on the real store and on its double.
struct StoreMaker {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const TempFolder&)> make;
};
// Test names and failure messages show the case, not its bytes.
void PrintTo(const StoreMaker& c, std::ostream* os) { *os << c.name; }

class EveryStore : public ::testing::TestWithParam<StoreMaker> {
protected:
    // Declared before the store because the store is made from it. Members are destroyed in
    // reverse order, so the store goes before its folder is removed.
    TempFolder folder;
    std::unique_ptr<KeyValueStore> store = GetParam().make(folder);
};

TEST_P(EveryStore, ReadsBackEachKindAndListsIt) {
    writeSamples(*store);
    expectSamples(*store);

    const auto entries = store->entries();
    // Stops the test on a wrong count, since the loop below indexes samples by the position in
    // entries.
    ASSERT_EQ(entries.size(), std::size(samples));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(sampleKey(i));
        EXPECT_EQ(entries[i].key, sampleKey(i));
        EXPECT_EQ(entries[i].value, samples[i].value);
        EXPECT_STREQ(entries[i].kind(), samples[i].kind);
    }
}

TEST_P(EveryStore, MissingKeyReadsAsDefault) {
    EXPECT_FALSE(store->hasKey("never"));
    EXPECT_EQ(store->getInt("never"), 0);
    EXPECT_EQ(store->getFloat("never"), 0.f);
    EXPECT_EQ(store->getString("never"), "");
    for (const StoreValue& def : defaults) EXPECT_EQ(readValue(*store, "never", def), def);
    EXPECT_TRUE(store->entries().empty());
}

TEST_P(EveryStore, OtherKindReadsAsDefault) {
    writeSamples(*store);
    for (std::size_t i = 0; i < std::size(samples); ++i) {
        SCOPED_TRACE(sampleKey(i));
        EXPECT_TRUE(store->hasKey(sampleKey(i)));
        for (const StoreValue& def : defaults)
            if (def.index() != samples[i].value.index()) {
                // A stored 0 asked for as a float gives 9.5 and not 0: kinds are not converted
                // into each other.
                EXPECT_EQ(readValue(*store, sampleKey(i), def), def);
            }
    }
}

TEST_P(EveryStore, WriteReplacesValueAndKind) {
    store->setInt("level", 1);
    store->setInt("level", 2);
    EXPECT_EQ(store->getInt("level"), 2);

    store->setString("level", "two");
    EXPECT_EQ(store->getString("level"), "two");
    // The old int must be gone and not hidden behind the text, so the typed read falls back to -1
    // and one entry remains.
    EXPECT_EQ(store->getInt("level", -1), -1);
    const auto entries = store->entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_STREQ(entries[0].kind(), "text");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, EveryStore,
    ::testing::Values(
        StoreMaker{"Memory", [](const TempFolder&) { return std::make_unique<eng::MemoryStore>(); }},
        StoreMaker{"Sqlite",
                   [](const TempFolder& f) { return std::make_unique<eng::SqliteStore>(f.file("progress.db")); }}),
    [](const auto& made) { return std::string(made.param.name); });

TEST(StoreValueJson, KeepsTheKind) {
    // The type is checked apart from the value because the JSON library treats 42 and 42.0 as
    // equal.
    EXPECT_TRUE(eng::toJson(42).is_number_integer());
    EXPECT_EQ(eng::toJson(42), 42);
    EXPECT_TRUE(eng::toJson(0.5f).is_number_float());
    EXPECT_EQ(eng::toJson(0.5f), 0.5);
    EXPECT_EQ(eng::toJson(std::string("Bob")), "Bob");
}

class SqliteStoreFile : public ::testing::Test {
protected:
    TempFolder folder;
    // Uses folder in its initializer, so it has to be declared after it.
    const std::string path = folder.file("progress.db");
};

TEST_F(SqliteStoreFile, ValuesSurviveReopening) {
    {
        eng::SqliteStore store(path);
        ASSERT_FALSE(store.inMemory());
        writeSamples(store);
    }
    eng::SqliteStore reopened(path);
    expectSamples(reopened);
}

TEST_F(SqliteStoreFile, FileHoldsOnePrefsTableWithValuesStoredByKind) {
    {
        eng::SqliteStore store(path);
        store.setInt("lives", 3);
        store.setFloat("whole", 3.0f);
        store.setString("name", "Bob");
    }
    RawDb raw(path);
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(raw.rows("SELECT name FROM sqlite_master WHERE type = 'table'"), Rows{{"prefs"}});
    // WAL mode is recorded in the database file, so a new connection reports it too.
    EXPECT_EQ(raw.rows("PRAGMA journal_mode"), Rows{{"wal"}});
    // typeof gives SQLite's own storage class beside the store's kind column. A float of 3.0 has
    // to stay real; kept as an integer it would print as "3".
    EXPECT_EQ(raw.rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
              (Rows{{"lives", "int", "integer", "3"}, {"name", "text", "text", "Bob"}, {"whole", "float", "real", "3.0"}}));
}

TEST_F(SqliteStoreFile, ReadsFileSeededByRawSql) {
    {
        RawDb raw(path);
        raw.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY,"
                 " kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);"
                 "INSERT INTO prefs VALUES ('lives', 'int', 3), ('volume', 'float', 0.25),"
                 " ('whole', 'float', 2), ('name', 'text', 'Bob');");
    }
    eng::SqliteStore store(path);
    EXPECT_EQ(store.getInt("lives"), 3);
    EXPECT_EQ(store.getFloat("volume"), 0.25f);
    // The seed wrote this one as a bare 2 in a column without a type, so SQLite holds an integer;
    // the kind column makes it a float.
    EXPECT_EQ(store.getFloat("whole"), 2.f);
    EXPECT_EQ(store.getString("name"), "Bob");
    EXPECT_EQ(store.getInt("name", -1), -1);
}

// Returns false once the write ends are closed and the pipe is drained. Writes this small go into
// a pipe whole, so a read does not see half an index.
bool readAck(int fd, int& index) { return read(fd, &index, sizeof index) == sizeof index; }

// Can be worked out again from the index alone, for example 15 for index 2, and is never the -1
// that a missing key gives below.
int valueFor(int index) { return index * 7 + 1; }

TEST_F(SqliteStoreFile, KeepsEveryAcknowledgedWriteWhenKilled) {
    constexpr int acksBeforeKill = 300;
    int ack[2];
    ASSERT_EQ(pipe(ack), 0);
    // The store is opened after the fork on each side, because a SQLite connection must not be
    // carried into a child process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ack[0]);
        eng::SqliteStore store(path);
        for (int i = 0;; ++i) {
            // The index is sent after setInt has returned, so each one the parent receives stands
            // for a write the store has reported as done.
            store.setInt("k" + std::to_string(i), valueFor(i));
            if (write(ack[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // The parent has to drop its own write end, or the draining loop would wait forever for the
    // end of the pipe.
    close(ack[1]);
    int last = -1;
    int index = 0;
    while (last < acksBeforeKill - 1 && readAck(ack[0], index)) last = index;
    // Normally reached with last = 299, the 300th acknowledgement. SIGKILL cannot be caught, so
    // the child's store gets no chance to close or flush.
    kill(child, SIGKILL);
    while (readAck(ack[0], index)) last = index; // acknowledged before the kill landed
    close(ack[0]);
    int status = 0;
    // Waits until the child is gone, and its file locks with it, before the file is opened again.
    waitpid(child, &status, 0);
    // Tells the kill apart from the child's own _exit(1) after a failed acknowledgement.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, acksBeforeKill - 1);

    eng::SqliteStore store(path);
    ASSERT_FALSE(store.inMemory());
    // A write after last may also have landed without being acknowledged, so nothing is claimed
    // about later keys.
    for (int i = 0; i <= last; ++i) ASSERT_EQ(store.getInt("k" + std::to_string(i), -1), valueFor(i)) << "k" << i;
}

struct CorruptCase {
    const char* name;
    std::function<void(const std::string& path)> spoil;
};

TEST(SqliteStoreCorruptFile, IsMovedAsideAndAnEmptyStoreStarts) {
    const CorruptCase cases[] = {
        {"random bytes with a journal", [](const std::string& p) {
             writeRandomBytes(p, 0, 8192);
             writeRandomBytes(p + "-wal", 0, 1000);
         }},
        {"foreign prefs table", [](const std::string& p) { RawDb(p).exec("CREATE TABLE prefs(a INTEGER)"); }},
        {"damaged table page", [](const std::string& p) {
             {
                 eng::SqliteStore store(p);
                 for (int i = 0; i < 50; ++i) store.setString("key" + std::to_string(i), std::string(40, 'x'));
             }
             writeRandomBytes(p, 4096, 4096);
         }},
    };
    for (const CorruptCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.file("progress.db");
        c.spoil(path);
        const std::string original = readBytes(path);
        const std::string originalWal = fs::exists(path + "-wal") ? readBytes(path + "-wal") : "";
        std::string notice;
        {
            eng::SqliteStore store(path);
            EXPECT_FALSE(store.inMemory());
            EXPECT_TRUE(store.entries().empty());
            store.setInt("after", 5);
            notice = store.notice();
        }
        std::vector<std::string> moved;
        for (const auto& f : fs::directory_iterator(folder.file(""))) {
            const std::string name = f.path().filename().string();
            if (name.starts_with("progress.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                moved.push_back(f.path().string());
        }
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(notice, "Progress file was damaged; a copy was kept at " + moved[0]);
        EXPECT_TRUE(readBytes(moved[0]) == original) << "the moved file differs";
        if (!originalWal.empty()) {
            EXPECT_TRUE(readBytes(moved[0] + "-wal") == originalWal) << "the moved journal differs";
        }
        EXPECT_TRUE(eng::Log::contains("moved it to " + moved[0]));
        EXPECT_EQ(eng::SqliteStore(path).notice(), "") << "the notice is for the run that found the damage";
        EXPECT_EQ(eng::SqliteStore(path).getInt("after"), 5);
    }
}

// A store path whose folder cannot be made: a file stands where the folder should be.
std::string blockedPath(const TempFolder& folder) {
    const std::string blocker = folder.file("blocker");
    // The temporary stream closes at the end of the statement, so the file is in place before a
    // store tries the path below it.
    std::ofstream(blocker) << "a file where a folder should be";
    return blocker + "/progress.db";
}

TEST(SqliteStoreUnusablePath, KeepsWorkingInMemory) {
    TempFolder folder;
    const std::string path = blockedPath(folder);

    eng::SqliteStore store(path);
    EXPECT_TRUE(store.inMemory());
    EXPECT_TRUE(eng::Log::contains("Progress store " + path + " cannot be used"));
    store.setString("name", "Alice");
    EXPECT_EQ(store.getString("name"), "Alice");
}

TEST_F(SqliteStoreFile, WritesToALockedFileWaitInMemoryAndLandOnceItIsFree) {
    eng::SqliteStore store(path);
    store.setInt("before", 1);
    RawDb other(path);
    other.exec("BEGIN IMMEDIATE"); // another program holds the write lock
    // These seven new keys and the rewrite of "before" make the eight waiting writes.
    for (int i = 0; i < 7; ++i) store.setInt("win" + std::to_string(i), i + 10);
    store.setInt("before", 2);
    EXPECT_EQ(store.saveProblem(), "8 writes wait: database is locked");
    EXPECT_EQ(store.getInt("win6"), 16) << "a waiting write reads back";
    EXPECT_EQ(store.getInt("before"), 2);
    // The file still holds just "before", so the listing has to merge in the waiting writes, with
    // the rewritten key counted once.
    EXPECT_EQ(store.entries().size(), 8u);
    store.retrySaving(true);
    EXPECT_EQ(store.saveProblem(), "8 writes wait: database is locked") << "nothing is dropped while it waits";
    other.exec("ROLLBACK");
    store.retrySaving(true);
    EXPECT_EQ(store.saveProblem(), "");
    using Rows = std::vector<std::vector<std::string>>;
    // The sum proves that each value landed: 10 to 16 add up to 91, and the new "before" adds 2.
    // With its old value the sum would be 92.
    EXPECT_EQ(other.rows("SELECT count(*), sum(value) FROM prefs"), (Rows{{"8", "93"}}));
}

TEST(SqliteStoreUnusablePath, WritesWaitUntilTheFolderCanBeMade) {
    TempFolder folder;
    const std::string path = blockedPath(folder);
    const std::string blocker = folder.file("blocker");
    eng::SqliteStore store(path);
    store.setInt("stars", 3);
    // Searches for the start of the message, as the text after it depends on the path.
    EXPECT_NE(store.saveProblem().find("1 write waits: cannot create folder"), std::string::npos) << store.saveProblem();
    // Puts a folder where the file stood, so the same store path becomes usable without making a
    // new store.
    fs::remove(blocker);
    fs::create_directories(blocker);
    store.retrySaving(true);
    EXPECT_EQ(store.saveProblem(), "");
    // The retry has to move the running store from memory to the file, not just write the value
    // out.
    EXPECT_FALSE(store.inMemory());
    EXPECT_EQ(eng::SqliteStore(path).getInt("stars"), 3);
}

// Returns the lines from first to last, so the caller takes back() for the last one. A missing or
// empty file gives an empty list.
std::vector<std::string> lastLines(const std::string& file) {
    std::ifstream in(file);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST_F(SqliteStoreFile, AHeadlessRunWhoseWinCouldNotBeSavedEndsWithExitThreeAndALine) {
    RawDb other(path);
    other.exec("CREATE TABLE IF NOT EXISTS t(a); BEGIN IMMEDIATE; INSERT INTO t VALUES (1)");
    const std::string dump = folder.file("dump.json"), err = folder.file("err.txt");
    // Level 1 is won by waiting out its clock; the win stores nine values (its line among them,
    // and the same line waiting for the level board).
    const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless --scene Level1 --frames 1500 --store '" +
                                path + "' --dump '" + dump + "' 2>'" + err + "' >/dev/null";
    const int status = std::system(command.c_str());
    other.exec("ROLLBACK");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    const auto lines = lastLines(err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "plinkora: progress not saved to the store: 9 writes wait: database is locked");
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["storeProblem"], "9 writes wait: database is locked");
    EXPECT_EQ(state["store"]["isFinished2"], 1) << "the game itself carried on with its progress";
    EXPECT_TRUE(eng::SqliteStore(path).entries().empty()) << "nothing reached the file";
}

// A player's file as a support tool seeds it (no write-ahead log): 9 stars and 3 wins.
void seedProgress(RawDb& db) {
    db.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')),"
            " value NOT NULL);"
            "INSERT INTO prefs VALUES ('totalstarscount', 'int', 9), ('amountOfGamesWonCounter', 'int', 3),"
            " ('startsCount2', 'int', 3), ('startsCount3', 'int', 3), ('startsCount4', 'int', 3)");
}

using Rows = std::vector<std::vector<std::string>>;
const char* const progressRows = "SELECT key, value FROM prefs ORDER BY key";

TEST_F(SqliteStoreFile, AFileAnotherProgramOnlyReadsIsReadAtOnceAndWrittenWhenItIsDone) {
    RawDb other(path);
    seedProgress(other);
    other.exec("BEGIN; SELECT count(*) FROM prefs"); // another program in the middle of a read
    eng::SqliteStore store(path);
    EXPECT_FALSE(store.unread());
    EXPECT_EQ(store.getInt("totalstarscount"), 9);
    EXPECT_EQ(store.getInt("amountOfGamesWonCounter"), 3);
    store.setInt("amountOfGamesWonCounter", store.getInt("amountOfGamesWonCounter") + 1);
    other.exec("COMMIT");
    store.retrySaving(true);
    EXPECT_EQ(store.saveProblem(), "");
    EXPECT_EQ(RawDb(path).rows("SELECT value FROM prefs WHERE key = 'amountOfGamesWonCounter'"), (Rows{{"4"}}));
}

TEST_F(SqliteStoreFile, NoWriteReachesAFileBeforeItsValuesAreReadAndTheFileWinsOverThem) {
    Rows seeded;
    {
        RawDb seeder(path);
        seedProgress(seeder);
        seeded = seeder.rows(progressRows);
    }
    auto other = std::make_unique<RawDb>(path);
    other->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT"); // holds the file until it closes
    eng::SqliteStore store(path);
    EXPECT_TRUE(store.unread());
    EXPECT_EQ(store.notice(), "Progress is in use by another program, retrying");
    EXPECT_NE(store.saveProblem().find("the file could not be read: database is locked"), std::string::npos)
        << store.saveProblem();
    // The game plays Level3 on empty progress meanwhile.
    store.setInt("amountOfGamesWonCounter", 1);
    store.setInt("totalstarscount", 3);
    store.setInt("isFinished4", 1);
    store.retrySaving(true);
    EXPECT_TRUE(store.unread());
    other.reset();
    EXPECT_EQ(RawDb(path).rows(progressRows), seeded) << "nothing was written before the file was read";

    store.retrySaving(true);
    EXPECT_FALSE(store.unread());
    EXPECT_EQ(store.saveProblem(), "");
    EXPECT_EQ(store.notice(), "");
    EXPECT_EQ(store.getInt("amountOfGamesWonCounter"), 3);
    EXPECT_EQ(store.getInt("totalstarscount"), 9);
    EXPECT_EQ(store.getInt("isFinished4"), 1) << "what the file did not hold is kept";
    EXPECT_EQ(RawDb(path).rows(progressRows),
              (Rows{{"amountOfGamesWonCounter", "3"}, {"isFinished4", "1"}, {"startsCount2", "3"}, {"startsCount3", "3"},
                    {"startsCount4", "3"}, {"totalstarscount", "9"}}));
    EXPECT_TRUE(eng::Log::contains("was read late: 2 values written before it kept the file's saved progress"));
}

TEST_F(SqliteStoreFile, AHeadlessRunThatNeverReadTheStoreEndsWithExitThreeAndLeavesTheFileAlone) {
    Rows seeded;
    {
        RawDb seeder(path);
        seedProgress(seeder);
        seeded = seeder.rows(progressRows);
    }
    auto other = std::make_unique<RawDb>(path);
    other->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
    const std::string dump = folder.file("dump.json"), err = folder.file("err.txt");
    const std::string command = std::string("'") + PLINKORA_BINARY + "' --headless --scene Level3 --frames 60 --store '" +
                                path + "' --dump '" + dump + "' 2>'" + err + "' >/dev/null";
    const int status = std::system(command.c_str());
    other.reset();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    const auto lines = lastLines(err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "plinkora: progress not saved to the store: the file could not be read: database is locked");
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in);
    EXPECT_EQ(state["storeProblem"], "the file could not be read: database is locked");
    EXPECT_EQ(RawDb(path).rows(progressRows), seeded);
}

TEST(SqliteStoreDefaultPath, IsInTheUserDataFolder) {
    TempFolder folder;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", folder.file("").c_str(), 1);
    const std::string path = eng::SqliteStore::defaultPath();
    // Restored before the checks, since the variable belongs to the whole process. A variable that
    // was unset is removed again and not left empty.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");

    EXPECT_TRUE(path.starts_with(folder.file(""))) << path;
    EXPECT_TRUE(path.ends_with("/progress.db")) << path;
    // Nothing in the test makes a subfolder, so defaultPath itself must see to it that the parent
    // folder exists.
    EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path())) << path;
}

} // namespace
