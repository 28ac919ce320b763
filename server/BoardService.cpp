#include "server/BoardService.hpp"

#include "common/PlayerName.hpp"
#include "server/HomePage.hpp"
#include "server/NameRule.hpp"
#include "server/RateLimiter.hpp"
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

// Lines are posted where there are no level boards.
struct NoLevelBoards {};

json parseObject(const std::string& body, size_t largest = BoardService::kLargestBody) {
    if (body.size() > largest) throw BadRequest{"body too large", 413};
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
        throw BadRequest{"score must be a whole number from 0 to " + std::to_string(BoardService::kHighestScore)};
    return found->get<int>();
}

void checkBoard(const std::string& board) {
    if (!isValidBoard(board)) throw BadRequest{"bad board"};
}

void checkName(const std::string& name) {
    if (!common::PlayerName::isValid(name)) throw BadRequest{"bad name"};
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

int levelNumber(const std::string& level) {
    const bool digits = !level.empty() && level.size() <= 2 && level.find_first_not_of("0123456789") == std::string::npos;
    const int number = digits ? std::stoi(level) : 0;
    if (number < 1 || number > BoardService::kLevels) throw BadRequest{"bad level"};
    return number;
}

long long wholeField(const json& body, const char* field, long long lowest, long long highest) {
    const auto found = body.find(field);
    const bool whole = found != body.end() && (found->is_number_integer() || found->is_number_unsigned());
    if (!whole || found->get<long long>() < lowest || found->get<long long>() > highest)
        throw BadRequest{std::string(field) + " must be a whole number from " + std::to_string(lowest) + " to " +
                         std::to_string(highest)};
    return found->get<long long>();
}

LevelPost readLine(int level, const json& body) {
    LevelPost post{level, stringField(body, "name"), wholeField(body, "seed", 0, 4294967295LL),
                   static_cast<int>(wholeField(body, "moves", 0, 100000)), ""};
    checkName(post.name);
    const auto line = body.find("line");
    if (line == body.end() || !line->is_object()) throw BadRequest{"line must be an input script"};
    post.line = line->dump();
    return post;
}

json placeJson(const LevelPlace& place) {
    return {{"place", place.place}, {"name", place.name}, {"moves", place.moves}, {"timeLeftMs", place.timeLeftMs},
            {"id", place.id}};
}

json entryJson(const Entry& entry) { return {{"place", entry.place}, {"name", entry.name}, {"score", entry.score}}; }

// dump() throws on strings that are not valid UTF-8, so text put into a reply must be valid
// already.
Reply jsonReply(int status, const json& body) { return {status, body.dump(), "application/json"}; }

// The reply for a write that changed nothing, or nothing when it was done.
std::optional<Reply> refusal(WriteOutcome outcome) {
    // There is no default label, so compilers that check enum switches can point out an outcome
    // added later.
    switch (outcome) {
    case WriteOutcome::NameTaken: return BoardService::error(409, "name taken");
    case WriteOutcome::NoSuchName: return BoardService::error(404, "no such name");
    case WriteOutcome::WrongToken: return BoardService::error(403, "wrong token");
    case WriteOutcome::Done: break;
    }
    return std::nullopt;
}

// A client that makes its own secret can send the same registration again safely.
std::string registrationToken(const Submission& sub) {
    return sub.secret.empty() ? newToken() : sub.secret;
}

// The reply to a registration (with the name's new token) or a post (without).
Reply written(const WriteResult& result, const std::string& newToken) {
    if (auto refused = refusal(result.outcome)) return *refused;
    json answer = entryJson(result.entry);
    if (newToken.empty()) return jsonReply(200, answer);
    answer["token"] = newToken;
    return jsonReply(201, answer);
}

} // namespace

BoardService::BoardService(BoardStore& store, LevelStore* levels)
    : store_(store), levels_(levels), holders_(kHolderSeconds, kHoldersKept, RateLimiter::steadySeconds) {}

LevelStore& BoardService::levels() {
    if (!levels_) throw NoLevelBoards{};
    return *levels_;
}

Reply BoardService::error(int status, const std::string& message) { return jsonReply(status, {{"error", message}}); }

template <class Answer> Reply BoardService::guarded(Answer answer) {
    try {
        return answer();
    } catch (const BadRequest& bad) {
        return error(bad.status, bad.message);
    } catch (const NoLevelBoards&) {
        return error(404, "not found");
    } catch (const StoreError& failure) {
        Reply reply = error(503, "store unavailable");
        reply.note = failure.what();
        return reply;
    }
}

Reply BoardService::registerName(const std::string& board, const std::string& body) {
    return guarded([&] {
        const Submission sub = readSubmission(board, body, false);
        const std::string token = registrationToken(sub);
        return written(store_.registerName(board, sub.name, sub.score, tokenHash(token)), token);
    });
}

Reply BoardService::postScore(const std::string& board, const std::string& body) {
    return guarded([&] {
        const Submission sub = readSubmission(board, body, true);
        return written(store_.postScore(board, sub.name, sub.score, tokenHash(sub.token)), "");
    });
}

// The request is read here; the reply is made where `done` is called with its recipe.
void BoardService::writeLater(bool registering, const std::string& board, const std::string& body, ReplyLater done) {
    Submission sub;
    std::string token;
    const Reply bad = guarded([&] {
        sub = readSubmission(board, body, !registering);
        token = registering ? registrationToken(sub) : sub.token;
        return Reply{0, "", "", ""};
    });
    if (bad.status != 0) return done([bad] { return bad; });
    const std::string newToken = registering ? token : "";
    store_.writeLater(registering, board, sub.name, sub.score, tokenHash(token),
                      [this, newToken, done = std::move(done)](const WriteResult& result, std::exception_ptr failure) {
                          done([this, newToken, result, failure] {
                              return guarded([&] {
                                  if (failure) std::rethrow_exception(failure);
                                  return written(result, newToken);
                              });
                          });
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
        const KeptEntries kept = keptEntries(board);
        const Listing list = store_.listing(board, name, kListed, kept.version);
        // The keys in the order a JSON object is written in: entries, own, total.
        return Reply{200,
                     "{\"entries\":" + *entriesText(board, list, kept) + ",\"own\":" +
                         (list.own ? entryJson(*list.own) : json(nullptr)).dump() +
                         ",\"total\":" + std::to_string(list.total) + "}",
                     "application/json"};
    });
}

BoardService::KeptEntries BoardService::keptEntries(const std::string& board) {
    std::shared_lock lock(cacheMutex_);
    const auto kept = entriesCache_.find(board);
    return kept == entriesCache_.end() ? KeptEntries{} : kept->second;
}

// The leaders as JSON text, written once per version of the board.
std::shared_ptr<const std::string> BoardService::entriesText(const std::string& board, const Listing& list,
                                                             const KeptEntries& kept) {
    if (list.version >= 0 && list.version == kept.version) return kept.text;
    json entries = json::array();
    for (const Entry& e : list.entries) entries.push_back(entryJson(e));
    auto text = std::make_shared<const std::string>(entries.dump());
    if (list.version >= 0) {
        std::lock_guard lock(cacheMutex_);
        KeptEntries& slot = entriesCache_[board];
        if (slot.version < list.version) slot = {list.version, text};
    }
    return text;
}

Reply BoardService::homePage() {
    return guarded([&] {
        return Reply{200, renderHomePage(store_.listing(kHomeBoard, std::nullopt, kOnHomePage, -1)), "text/html; charset=utf-8"};
    });
}

Reply BoardService::postLine(const std::string& level, const std::string& body) {
    return guarded([&] {
        LevelStore& store = levels();
        const json parsed = parseObject(body, kLargestLineBody);
        const LevelPost post = readLine(levelNumber(level), parsed);
        const std::string token = stringField(parsed, "token");
        if (auto refused = refusal(holderOf(post.name, tokenHash(token)))) return *refused;
        return jsonReply(202, {{"id", store.addPending(post)}, {"status", "pending"}});
    });
}

WriteOutcome BoardService::holderOf(const std::string& name, const std::string& tokenHash) {
    if (holders_.confirmed(name, tokenHash)) return WriteOutcome::Done;
    const WriteOutcome held = store_.checkHolder(kHomeBoard, name, tokenHash);
    if (held == WriteOutcome::Done) holders_.confirm(name, tokenHash);
    return held;
}

Reply BoardService::levelEntry(const std::string& level, const std::string& id) {
    return guarded([&] {
        LevelStore& store = levels();
        const int number = levelNumber(level);
        const std::optional<LevelEntry> found = store.levelEntry(number, id);
        if (!found) return error(404, "no such entry");
        return jsonReply(200, {{"id", found->id}, {"level", number}, {"name", found->name}, {"moves", found->moves},
                               {"timeLeftMs", found->timeLeftMs}, {"status", found->status}, {"reason", found->reason},
                               {"seed", found->seed}});
    });
}

Reply BoardService::levelListing(const std::string& level, const std::optional<std::string>& around) {
    return guarded([&] {
        LevelStore& store = levels();
        const int number = levelNumber(level);
        if (around) checkName(*around);
        const LevelListing list = store.levelListing(number, around, kListed);
        json entries = json::array();
        for (const LevelPlace& place : list.entries) entries.push_back(placeJson(place));
        return jsonReply(200, {{"entries", entries},
                               {"own", list.own ? placeJson(*list.own) : json(nullptr)},
                               {"total", list.total}});
    });
}

Reply BoardService::levelLine(const std::string& level, const std::string& id) {
    return guarded([&] {
        LevelStore& store = levels();
        const std::optional<std::string> line = store.verifiedLine(levelNumber(level), id);
        return line ? Reply{200, *line, "application/json"} : error(404, "no verified line");
    });
}

} // namespace board
