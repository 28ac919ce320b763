#include "server/BoardService.hpp"

#include "server/HomePage.hpp"
#include "server/NameRule.hpp"
#include "server/StoreError.hpp"
#include "server/Token.hpp"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace board {
namespace {

// A refusal found while reading a request; it becomes a 400 before anything changes.
struct BadRequest {
    std::string message;
    int status = 400;
};

struct Submission {
    std::string name;
    int score = 0;
    std::string token;
    std::string secret; // registration only, optional
};

json parseObject(const std::string& body) {
    if (body.size() > BoardService::kLargestBody) throw BadRequest{"body too large", 413};
    json parsed = json::parse(body, nullptr, false);
    if (parsed.is_discarded()) throw BadRequest{"bad JSON"};
    if (!parsed.is_object()) throw BadRequest{"body must be a JSON object"};
    return parsed;
}

std::string stringField(const json& body, const char* field) {
    const auto found = body.find(field);
    if (found == body.end() || !found->is_string()) throw BadRequest{std::string(field) + " must be a string"};
    return found->get<std::string>();
}

int scoreField(const json& body) {
    const auto found = body.find("score");
    const bool whole = found != body.end() && (found->is_number_integer() || found->is_number_unsigned());
    if (!whole || found->get<long long>() < 0 || found->get<long long>() > BoardService::kHighestScore)
        throw BadRequest{"score must be a whole number from 0 to 298"};
    return found->get<int>();
}

void checkBoard(const std::string& board) {
    if (!isValidBoard(board)) throw BadRequest{"bad board"};
}

void checkName(const std::string& name) {
    if (!isValidName(name)) throw BadRequest{"bad name"};
}

// A secret the client made: 32 bytes as 64 lower-case hex characters, like the tokens the
// service makes.
std::string secretField(const json& body) {
    if (!body.contains("secret")) return "";
    const std::string secret = stringField(body, "secret");
    if (secret.size() != 64 || secret.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw BadRequest{"secret must be 64 hex digits"};
    return secret;
}

Submission readSubmission(const std::string& board, const std::string& body, bool withToken) {
    checkBoard(board);
    const json parsed = parseObject(body);
    Submission out{stringField(parsed, "name"), scoreField(parsed), withToken ? stringField(parsed, "token") : "",
                   withToken ? "" : secretField(parsed)};
    checkName(out.name);
    return out;
}

json entryJson(const Entry& entry) { return {{"place", entry.place}, {"name", entry.name}, {"score", entry.score}}; }

Reply jsonReply(int status, const json& body) { return {status, body.dump(), "application/json"}; }

// The reply for a write that changed nothing, or nothing when it was done.
std::optional<Reply> refusal(WriteOutcome outcome) {
    switch (outcome) {
    case WriteOutcome::NameTaken: return BoardService::error(409, "name taken");
    case WriteOutcome::NoSuchName: return BoardService::error(404, "no such name");
    case WriteOutcome::WrongToken: return BoardService::error(403, "wrong token");
    case WriteOutcome::Done: break;
    }
    return std::nullopt;
}

} // namespace

BoardService::BoardService(BoardStore& store) : store_(store) {}

Reply BoardService::error(int status, const std::string& message) { return jsonReply(status, {{"error", message}}); }

template <class Answer> Reply BoardService::guarded(Answer answer) {
    try {
        return answer();
    } catch (const BadRequest& bad) {
        return error(bad.status, bad.message);
    } catch (const StoreError& failure) {
        Reply reply = error(503, "store unavailable");
        reply.note = failure.what();
        return reply;
    }
}

Reply BoardService::registerName(const std::string& board, const std::string& body) {
    return guarded([&] {
        const Submission sub = readSubmission(board, body, false);
        // A client that makes its own secret can send the same registration again safely.
        const std::string token = sub.secret.empty() ? newToken() : sub.secret;
        const WriteResult result = store_.registerName(board, sub.name, sub.score, tokenHash(token));
        if (auto refused = refusal(result.outcome)) return *refused;
        json answer = entryJson(result.entry);
        answer["token"] = token;
        return jsonReply(201, answer);
    });
}

Reply BoardService::postScore(const std::string& board, const std::string& body) {
    return guarded([&] {
        const Submission sub = readSubmission(board, body, true);
        const WriteResult result = store_.postScore(board, sub.name, sub.score, tokenHash(sub.token));
        if (auto refused = refusal(result.outcome)) return *refused;
        return jsonReply(200, entryJson(result.entry));
    });
}

Reply BoardService::entry(const std::string& board, const std::string& name) {
    return guarded([&] {
        checkBoard(board);
        checkName(name);
        const std::optional<Entry> found = store_.entry(board, name);
        return found ? jsonReply(200, entryJson(*found)) : error(404, "no such name");
    });
}

Reply BoardService::listing(const std::string& board, const std::optional<std::string>& name) {
    return guarded([&] {
        checkBoard(board);
        if (name) checkName(*name);
        const Listing list = store_.listing(board, name, kListed);
        json entries = json::array();
        for (const Entry& e : list.entries) entries.push_back(entryJson(e));
        return jsonReply(200, {{"entries", entries},
                               {"own", list.own ? entryJson(*list.own) : json(nullptr)},
                               {"total", list.total}});
    });
}

Reply BoardService::homePage() {
    return guarded([&] {
        return Reply{200, renderHomePage(store_.listing(kHomeBoard, std::nullopt, kOnHomePage)), "text/html; charset=utf-8"};
    });
}

} // namespace board
