#pragma once
#include "server/LevelStore.hpp"

#include <chrono>
#include <memory>
#include <mutex>

namespace board {

// Level boards in the service's SQLite file, beside the star boards: every posted line with
// its verdict, and each name's best verified line per level. The verifier threads of the
// service take their work from here.
class SqliteLevelStore : public LevelStore {
public:
    // A verifier that has held a line for `claimTime` without a verdict is taken for dead.
    SqliteLevelStore(const std::string& path, std::chrono::milliseconds claimTime);
    ~SqliteLevelStore() override;
    SqliteLevelStore(const SqliteLevelStore&) = delete;
    SqliteLevelStore& operator=(const SqliteLevelStore&) = delete;

    std::string addPending(const LevelPost& post) override;
    std::optional<LevelEntry> levelEntry(int level, const std::string& id) override;
    std::optional<std::string> verifiedLine(int level, const std::string& id) override;
    LevelListing levelListing(int level, const std::optional<std::string>& around, int top) override;
    std::optional<Work> takeWork(const std::string& verifier) override;
    void record(const Work& work, const Verdict& verdict) override;

    struct Statements;

private:
    template <class Change> auto inTransaction(Change change);

    std::chrono::milliseconds claimTime_;
    std::mutex mutex_; // one connection, one user at a time
    std::unique_ptr<Statements> db_;
};

} // namespace board
