#pragma once
#include "server/BoardOrder.hpp"
#include "server/BoardStore.hpp"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace board {

// Boards in one SQLite file (WAL, synchronous=FULL). Writes from every request thread go to
// one writer thread that commits whatever is waiting in one transaction (a group commit), so
// each reply is sent only after its write is on disk, and many writes share one sync.
// Places and listings come from the order kept in memory; the token checks of level posts
// read the file through a pool of connections of their own.
class SqliteStore : public BoardStore {
public:
    explicit SqliteStore(const std::string& path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    WriteResult registerName(const std::string& board, const std::string& name, int score,
                             const std::string& tokenHash) override;
    WriteResult postScore(const std::string& board, const std::string& name, int score,
                          const std::string& tokenHash) override;
    // Answered from the writer thread once the group commit that holds the write is done.
    void writeLater(bool registering, const std::string& board, const std::string& name, int score,
                    const std::string& tokenHash, WriteDone done) override;
    bool writesLater() const override { return true; }
    std::optional<Entry> entry(const std::string& board, const std::string& name) override;
    WriteOutcome checkHolder(const std::string& board, const std::string& name, const std::string& tokenHash) override;
    // Places and leaders come from the order kept in memory.
    bool readsFromMemory() const override { return true; }
    Listing listing(const std::string& board, const std::optional<std::string>& name, int top,
                    long long shown) override;

    struct Connection;

private:
    struct PendingWrite {
        bool registering = false;
        std::string board, name, tokenHash;
        int score = 0;
        WriteDone done;
    };

    // A name added to a board (`from` -1) or raised, for the order in memory.
    struct Change {
        std::string board, name;
        int from = -1, to = 0;
    };

    WriteResult submit(PendingWrite write);
    void enqueue(PendingWrite write);
    void writeLoop();
    void commit(std::vector<PendingWrite>& batch);
    WriteResult apply(PendingWrite& write, std::vector<Change>& changes);

    std::unique_ptr<Connection> lendReader();
    void giveBack(std::unique_ptr<Connection> reader);
    template <class Read> auto read(Read readWith);

    std::string path_;
    std::unique_ptr<Connection> writer_;
    BoardOrder order_;
    std::mutex queueMutex_;
    std::condition_variable queued_;
    std::vector<PendingWrite> queue_;
    bool stopping_ = false;
    std::thread writeThread_;
    std::mutex readersMutex_;
    std::vector<std::unique_ptr<Connection>> readers_;
};

} // namespace board
