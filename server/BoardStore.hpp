#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace board {

// One name on a board. Places follow the board's order: score high to low, equal scores by
// name in byte order; place 1 is the leader.
struct Entry {
    int place = 0;
    std::string name;
    int score = 0;
};

struct Listing {
    std::vector<Entry> entries;
    std::optional<Entry> own;
    long long total = 0;
    // Which state of the board the entries show: equal versions, equal entries. -1 when the
    // store cannot tell (a reply built from it is not kept).
    long long version = -1;
};

enum class WriteOutcome { Done, NameTaken, NoSuchName, WrongToken };

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::Done;
    Entry entry; // the name's entry after the write when Done
};

// Called once when a write handed over without waiting is durable: its result, or (when
// `failure` is set) the store's failure, and nothing was acknowledged.
using WriteDone = std::function<void(const WriteResult& result, std::exception_ptr failure)>;

// Where boards live. Every write is durable before it returns; tokens arrive hashed.
// Failures throw StoreError.
class BoardStore {
public:
    virtual ~BoardStore() = default;

    // Adds the name with its first score unless someone holds the name already; the same
    // registration again (same token) keeps the better score and is Done.
    virtual WriteResult registerName(const std::string& board, const std::string& name, int score,
                                     const std::string& tokenHash) = 0;
    // Keeps the better of the stored and the posted score, for the name's holder only.
    virtual WriteResult postScore(const std::string& board, const std::string& name, int score,
                                  const std::string& tokenHash) = 0;
    virtual std::optional<Entry> entry(const std::string& board, const std::string& name) = 0;
    // Whether the token is the name's (Done), another's (WrongToken), or nobody holds the name.
    virtual WriteOutcome checkHolder(const std::string& board, const std::string& name, const std::string& tokenHash) = 0;
    // The first `top` entries, the entry of `name` when given and on the board, and the count.
    // A board still at version `shown` (that of entries the caller holds already) comes with
    // that version and without its entries.
    virtual Listing listing(const std::string& board, const std::optional<std::string>& name, int top,
                            long long shown) = 0;
    // registerName() (when `registering`) or postScore(), with the result handed to `done`.
    // A store that writesLater() calls it from its own thread and never makes the caller wait;
    // any other calls it before returning.
    virtual void writeLater(bool registering, const std::string& board, const std::string& name, int score,
                            const std::string& tokenHash, WriteDone done);
    virtual bool writesLater() const { return false; }
    // Whether entry() and listing() read only memory, never a disk or the network.
    virtual bool readsFromMemory() const { return false; }
};

} // namespace board
