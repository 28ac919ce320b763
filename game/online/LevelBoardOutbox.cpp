#include "game/online/LevelBoardOutbox.hpp"

#include "engine/core/Log.hpp"
#include "engine/net/LevelBoardClient.hpp"
#include "engine/runtime/Services.hpp"
#include "game/level/Data.hpp"
#include "game/tutorial/TutorialManagerScript.hpp"

#include <optional>
#include <string>

namespace game {
namespace {
constexpr int kLevels = 60;
constexpr int kFirstLevelIndex = 2; // level n is build index n + 1
constexpr int kWrongToken = 403;
constexpr int kNoSuchName = 404;

using Result = eng::LevelBoardClient::PostResult;

// The registered name and its token, or nothing while the player has none.
std::optional<std::pair<std::string, std::string>> registeredName() {
    const std::string name = Data::getName();
    const std::string token = Data::getLeaderboardToken();
    const std::string tokenName = Data::getLeaderboardTokenName();
    if (!TutorialManagerScript::isNameIsValid(name) || !Data::isNameSyncedOnline() || token.empty()) return std::nullopt;
    if (!tokenName.empty() && tokenName != name) return std::nullopt;
    return std::make_pair(name, token);
}

// The first level with a line waiting, from `from` on; 0 when none has.
int nextWaiting(int from) {
    for (int index = from; index < kFirstLevelIndex + kLevels; ++index)
        if (!Data::getWaitingBoardLine(index).empty()) return index;
    return 0;
}

// What the service's answer to the post of `sent` (the stored text) for `index` leaves.
void answered(int index, const std::string& sent, const Result& result) {
    const bool stillWaiting = Data::getWaitingBoardLine(index) == sent; // not replaced meanwhile
    switch (result.outcome) {
    case Result::Outcome::Accepted:
        Data::saveBoardEntry(index, result.id);
        if (stillWaiting) Data::saveWaitingBoardLine(index, "");
        eng::Log::write("Level board: posted the line of level " + std::to_string(index - 1) + " as entry " + result.id);
        return LevelBoardOutbox::sendWaiting();
    case Result::Outcome::Refused:
        eng::Log::write("Level board: the line of level " + std::to_string(index - 1) + " was refused: " + result.reason);
        // The name is not this player's after all: the line waits for the name the leaderboard
        // screen settles on. Any other refusal would come again the same way.
        if (result.status == kWrongToken || result.status == kNoSuchName) return;
        if (stillWaiting) Data::saveWaitingBoardLine(index, "");
        return LevelBoardOutbox::sendWaiting();
    case Result::Outcome::Unreachable:
        eng::Log::write("Level board: the line of level " + std::to_string(index - 1) + " waits: " + result.reason);
        return;
    }
}
} // namespace

int LevelBoardOutbox::levelNumber(const std::string& scene) {
    const std::string prefix = "Level";
    if (scene.rfind(prefix, 0) != 0 || scene.size() == prefix.size() || scene.size() > prefix.size() + 2) return 0;
    int level = 0;
    for (char c : scene.substr(prefix.size())) {
        if (c < '0' || c > '9') return 0;
        level = level * 10 + (c - '0');
    }
    return level >= 1 && level <= kLevels ? level : 0;
}

bool LevelBoardOutbox::isBetter(const ReplayLine& line, const ReplayLine& other) {
    if (isBossLevel(levelNumber(line.level)) && line.frames != other.frames) return line.frames < other.frames;
    if (line.moves != other.moves) return line.moves < other.moves;
    return line.frames < other.frames;
}

void LevelBoardOutbox::keep(const ReplayLine& line) {
    const int level = levelNumber(line.level);
    if (level == 0) return;
    const int index = level + 1;
    const auto waiting = ReplayLine::fromText(Data::getWaitingBoardLine(index));
    if (waiting && !isBetter(line, *waiting)) return;
    Data::saveWaitingBoardLine(index, line.toText());
}

void LevelBoardOutbox::sendWaiting() {
    eng::LevelBoardClient& boards = eng::Services::theLevelBoards();
    if (boards.postsOnTheirWay() > 0) return;
    const auto player = registeredName();
    if (!player) return;
    for (int index = nextWaiting(kFirstLevelIndex); index != 0; index = nextWaiting(index + 1)) {
        const std::string text = Data::getWaitingBoardLine(index);
        const auto line = ReplayLine::fromText(text);
        if (!line || levelNumber(line->level) != index - 1) {
            Data::saveWaitingBoardLine(index, ""); // a damaged record can never be posted
            continue;
        }
        const eng::LevelBoardClient::Claim claim{index - 1, player->first, player->second, line->seed, line->moves,
                                                 line->script};
        boards.post(claim, [index, text](const Result& result) { answered(index, text, result); });
        return;
    }
}

} // namespace game
