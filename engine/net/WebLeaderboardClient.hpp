#pragma once
#include "engine/net/HttpClient.hpp"
#include "engine/net/LeaderboardClient.hpp"

#include <string>

namespace eng {

// The leaderboard client of the game's own service: JSON over HTTP at `baseUrl`, one
// board by name. Before a name is first registered the client makes its secret and keeps it
// with the name, so a registration whose reply was lost is sent again with the same secret
// and still wins the name. Every later score under that name carries the secret; a secret
// the board refuses is forgotten, and a name the board no longer knows is registered again.
class WebLeaderboardClient : public LeaderboardClient {
public:
    static constexpr const char* kBoard = "stars";

    WebLeaderboardClient(HttpClient& http, std::string baseUrl, std::string board = kBoard);

    void addScore(const std::string& name, int score) override;
    void getScore(const std::string& name) override;
    void getScores() override;

    // `text` made safe for one segment or query value of an address.
    static std::string percentEncoded(const std::string& text);

private:
    void registerName(const std::string& name, int score, const std::string& secret);
    void postScore(const std::string& name, int score, const std::string& token);
    // Ends a request with the board as the service lists it for `name`.
    void listBoard(const std::string& name);
    // Ends a request with nothing, saying in the log what went wrong.
    void fail(const std::string& what, const HttpResponse& response);
    // Ends a request refused because the name is another player's.
    void refuse(const std::string& what, const HttpResponse& response);
    std::string boardUrl() const { return baseUrl_ + "/boards/" + board_; }

    HttpClient& http_;
    std::string baseUrl_;
    std::string board_;
};

} // namespace eng
