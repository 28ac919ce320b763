#pragma once
#include "server/BoardStore.hpp"

#include <optional>
#include <string>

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
    static constexpr int kHighestScore = 298; // 60 levels x 3 stars + 118 challenge stars
    static constexpr int kListed = 100;
    static constexpr int kOnHomePage = 10;
    static constexpr const char* kHomeBoard = "stars";

    explicit BoardService(BoardStore& store);

    Reply registerName(const std::string& board, const std::string& body);
    Reply postScore(const std::string& board, const std::string& body);
    Reply entry(const std::string& board, const std::string& name);
    Reply listing(const std::string& board, const std::optional<std::string>& name);
    Reply homePage();

    static Reply error(int status, const std::string& message);

private:
    template <class Answer> Reply guarded(Answer answer);

    BoardStore& store_;
};

} // namespace board
