#pragma once
#include "engine/net/HttpClient.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// The level boards of the game's own leaderboard service: each level's best winning lines,
// listed only once the service has replayed them. Every answer arrives during a later
// frame, through the HTTP client's poll(), and never from inside a call.
class LevelBoardClient {
public:
    // A won line as the game claims it: `script` is the input script ({"events": [...]}).
    struct Claim {
        int level = 0; // 1 to 60
        std::string name;
        std::string token;
        std::uint32_t seed = 0;
        int moves = 0;
        std::string script;
    };
    // How a post ended. Unreachable: no answer came (offline, or a service that could not
    // store it, 5xx or 429), so the same post may go again later. Refused: the service
    // answered that it will never take this post as it is.
    struct PostResult {
        enum class Outcome { Accepted, Refused, Unreachable };
        Outcome outcome = Outcome::Unreachable;
        int status = 0;
        std::string id;     // the entry, when accepted
        std::string reason; // the service's words, when refused or unreachable
    };
    // One name's best verified line on a board.
    struct Place {
        int place = 0;
        std::string name;
        int moves = 0;
        int timeLeftMs = 0;
        std::string id;
    };
    struct Listing {
        std::vector<Place> entries; // best first, at most 100
        std::optional<Place> own;
        long long total = 0;
    };
    // A posted line as it stands: status "pending", "verified" or "refused" (with why).
    struct Entry {
        std::string id;
        std::string name;
        std::uint32_t seed = 0;
        int moves = 0;
        std::string status;
        std::string reason;
    };

    LevelBoardClient(HttpClient& http, std::string baseUrl);

    void post(const Claim& claim, std::function<void(const PostResult&)> done);
    // Posts sent whose answer has not been handed out yet.
    int postsOnTheirWay() const { return postsOnTheirWay_; }
    // The board of `level` with the place of `around` ("" for none); nothing when it failed.
    void list(int level, const std::string& around, std::function<void(std::optional<Listing>)> done);
    void entry(int level, const std::string& id, std::function<void(std::optional<Entry>)> done);
    // The input script of a verified entry; nothing when there is none.
    void line(int level, const std::string& id, std::function<void(std::optional<std::string>)> done);

private:
    std::string levelUrl(int level) const;

    HttpClient& http_;
    std::string baseUrl_;
    int postsOnTheirWay_ = 0;
};

} // namespace eng
