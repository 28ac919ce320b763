#pragma once
#include <optional>
#include <string>
#include <vector>

namespace board {

// A claim on a level: the line (an input script) that won it, played on `seed`.
struct LevelPost {
    int level = 0;
    std::string name;
    long long seed = 0;
    int moves = 0; // as the player claims
    std::string line;
};

// What replaying a line showed. Refused lines carry the reason the player is shown.
struct Verdict {
    bool verified = false;
    std::string reason;
    int moves = 0;
    int timeLeftMs = 0;
};

// One posted line. `status` is "pending", "verified" or "refused".
struct LevelEntry {
    std::string id;
    int level = 0;
    std::string name;
    int moves = 0; // claimed while pending, replayed once verified
    int timeLeftMs = 0;
    std::string status;
    std::string reason;
    long long seed = 0; // the seed the line is played on, for watching it
};

// A name's best verified line on a level's board.
struct LevelPlace {
    int place = 0;
    std::string name;
    int moves = 0;
    int timeLeftMs = 0;
    std::string id;
};

struct LevelListing {
    std::vector<LevelPlace> entries;
    std::optional<LevelPlace> own;
    long long total = 0;
};

// A pending line handed to one verifier; `ticket` is how its store knows the hand-out.
struct Work {
    LevelPost post;
    std::string id;
    std::string ticket;
};

// The boss levels rank the fastest win first; the others the fewest moves, then the most
// time left. Equal lines stand in the byte order of their names. The rank is one number,
// lowest first, exact in a double.
bool isBossLevel(int level);
double rankOf(int level, int moves, int timeLeftMs);
// The moves and time left back from a rank.
std::pair<int, int> fromRank(int level, double rank);

// Where level boards and their pending lines live. Failures throw StoreError.
class LevelStore {
public:
    virtual ~LevelStore() = default;

    // Keeps the line as pending work for the verifiers; its entry id. The same claim again
    // (name, seed, moves and line) is the same entry, whatever became of it.
    virtual std::string addPending(const LevelPost& post) = 0;
    virtual std::optional<LevelEntry> levelEntry(int level, const std::string& id) = 0;
    // The line of a verified entry.
    virtual std::optional<std::string> verifiedLine(int level, const std::string& id) = 0;
    virtual LevelListing levelListing(int level, const std::optional<std::string>& around, int top) = 0;

    // A pending line for `verifier`: one nobody holds, or one held longer than the claim
    // time by a verifier that never answered. Nothing when there is none.
    virtual std::optional<Work> takeWork(const std::string& verifier) = 0;
    // Stores the verdict of a line still pending (a verdict for a line already decided
    // changes nothing), then lets the work go: a verifier that dies before this point
    // leaves the line to another.
    virtual void record(const Work& work, const Verdict& verdict) = 0;
};

} // namespace board
