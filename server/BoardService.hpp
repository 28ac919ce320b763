#pragma once
#include "common/ChallengeCatalogue.hpp"
#include "server/BoardStore.hpp"
#include "server/HolderCache.hpp"
#include "server/LevelStore.hpp"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

namespace board {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::string note; // why a store failed, for the request's log line only
};

// The board's requests, apart from HTTP: checks every input before the store sees it and
// turns the store's answers into the replies of the wire contract (docs/leaderboard-api.md).
class BoardService {
public:
    static constexpr size_t kLargestBody = 4096;
    static constexpr int kHighestScore = common::PlayerScore::kHighest;
    static constexpr int kListed = 100;
    static constexpr int kOnHomePage = 10;
    static constexpr const char* kHomeBoard = "stars";
    static constexpr size_t kLargestLineBody = 256 * 1024;
    static constexpr int kLevels = common::PlayerScore::kLevels;
    // How long a star-board token the store confirmed for a level post is trusted, and for
    // how many names at most.
    static constexpr double kHolderSeconds = 60;
    static constexpr size_t kHoldersKept = 200000;

    // Without `levels` there are no level boards.
    explicit BoardService(BoardStore& store, LevelStore* levels = nullptr);
    // Whether the star board's entries and listings are read from memory alone.
    bool readsFromMemory() const { return store_.readsFromMemory(); }

    Reply registerName(const std::string& board, const std::string& body);
    Reply postScore(const std::string& board, const std::string& body);
    // Whether registrations and posts can be answered without waiting for their write.
    bool writesLater() const { return store_.writesLater(); }
    // Hands a registration or post to the store without waiting; `done` gets the recipe of the
    // reply, to be made on a thread of the caller's choosing.
    using ReplyLater = std::function<void(std::function<Reply()> make)>;
    void writeLater(bool registering, const std::string& board, const std::string& body, ReplyLater done);
    Reply entry(const std::string& board, const std::string& name);
    Reply listing(const std::string& board, const std::optional<std::string>& name);
    Reply homePage();

    // Level boards: a line posted under a name of the star board, its entry, the board, and
    // a verified line for watching.
    Reply postLine(const std::string& level, const std::string& body);
    Reply levelEntry(const std::string& level, const std::string& id);
    Reply levelListing(const std::string& level, const std::optional<std::string>& around);
    Reply levelLine(const std::string& level, const std::string& id);
    static Reply error(int status, const std::string& message);

private:
    template <class Answer> Reply guarded(Answer answer);

    LevelStore& levels();
    // Whether the token is the name's on the star board (Done), asking the store only when no
    // confirmation is kept.
    WriteOutcome holderOf(const std::string& name, const std::string& tokenHash);
    // A board's leaders as JSON text, and the version they show (-1: none kept yet).
    struct KeptEntries {
        long long version = -1;
        std::shared_ptr<const std::string> text;
    };
    KeptEntries keptEntries(const std::string& board);
    std::shared_ptr<const std::string> entriesText(const std::string& board, const Listing& list, const KeptEntries& kept);

    BoardStore& store_;
    LevelStore* levels_;
    HolderCache holders_;
    std::shared_mutex cacheMutex_;
    std::unordered_map<std::string, KeptEntries> entriesCache_;
};

} // namespace board
