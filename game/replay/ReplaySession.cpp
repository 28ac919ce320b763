#include "game/replay/ReplaySession.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputPlayback.hpp"
#include "engine/inspect/InputScript.hpp"
#include "engine/scene_io/LoadError.hpp"
#include "engine/store/MemoryStore.hpp"
#include "engine/runtime/Services.hpp"
#include "game/level/Data.hpp"
#include "game/level/LevelState.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <nlohmann/json.hpp>

namespace game {
namespace {
// The line's touches, fed at the start of each of the level's frames.
class LinePlayback final : public eng::InputPlayback {
public:
    explicit LinePlayback(eng::InputScript script) : script_(std::move(script)) {}
    void feedFrame() override { script_.feed(frame_++); }
    long frame() const { return frame_; }

private:
    eng::InputScript script_;
    long frame_ = 0;
};

struct Session {
    ReplayLine line;
    ReplaySource source = ReplaySource::Solution;
    int buildIndex = -1;
    bool waking = false; // the level is loading and has not woken yet
    std::unique_ptr<LinePlayback> playback;
    long lastFrame = 0;
};

std::optional<Session>& session() {
    static std::optional<Session> s;
    return s;
}

std::optional<int>& boardToReopen() {
    static std::optional<int> index;
    return index;
}

// The store the replay plays on: a copy of the player's for their own line, else empty.
std::unique_ptr<eng::KeyValueStore> scratchFor(ReplaySource source) {
    auto scratch = std::make_unique<eng::MemoryStore>();
    if (source != ReplaySource::Own) return scratch;
    for (const eng::StoreEntry& e : eng::Services::theStore().entries()) {
        if (const int* i = std::get_if<int>(&e.value)) scratch->setInt(e.key, *i);
        else if (const float* f = std::get_if<float>(&e.value)) scratch->setFloat(e.key, *f);
        else scratch->setString(e.key, std::get<std::string>(e.value));
    }
    return scratch;
}
} // namespace

bool ReplaySession::play(const ReplayLine& line, ReplaySource source, std::string* error) {
    const int index = eng::SceneManager::buildIndexOf(line.level);
    const auto fail = [error](const std::string& why) {
        eng::Log::write("replay: " + why);
        if (error) *error = why;
        return false;
    };
    if (index < 0 || !eng::SceneManager::sceneExists(index)) return fail("no level " + line.level);
    std::unique_ptr<LinePlayback> playback;
    try {
        playback = std::make_unique<LinePlayback>(
            eng::InputScript::parse(nlohmann::json::parse(line.script), "the line of " + line.level));
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    eng::Input::divert(nullptr);
    Session s{line, source, index, true, std::move(playback), 0};
    session() = std::move(s);
    Data::useScratchStore(scratchFor(source));
    // Whatever the replay leaves from (a paused level, an outcome panel), it plays from the start.
    LevelState::current().gameIsPaused = false;
    eng::Time::setTimeScale(1.f);
    eng::Time::setFastForward(1);
    eng::SceneManager::loadScene(index, line.seed);
    eng::Log::write("replay: " + line.level + " on seed " + std::to_string(line.seed) + " (" + sourceName(source) + ")");
    return true;
}

bool ReplaySession::showMe() {
    auto line = ReplayLine::storedFor(eng::SceneManager::activeScene().name());
    return line && play(*line, ReplaySource::Solution);
}

bool ReplaySession::active() { return session().has_value(); }
bool ReplaySession::loading() { return active() && session()->waking; }
const ReplayLine& ReplaySession::line() { return session()->line; }
ReplaySource ReplaySession::source() { return session()->source; }
int ReplaySession::buildIndex() { return active() ? session()->buildIndex : -1; }

long ReplaySession::frame() {
    if (!active()) return 0;
    return session()->playback ? std::max(0L, session()->playback->frame() - 1) : session()->lastFrame;
}

bool ReplaySession::beginInLevel() {
    if (!active() || !session()->waking) return false;
    if (eng::SceneManager::activeScene().buildIndex() != session()->buildIndex) return false;
    session()->waking = false;
    eng::Input::divert(session()->playback.get());
    return true;
}

void ReplaySession::stopFeeding() {
    if (!active() || !session()->playback) return;
    session()->lastFrame = std::max(0L, session()->playback->frame() - 1);
    eng::Input::divert(nullptr);
    session()->playback.reset();
    eng::Time::setFastForward(1);
}

void ReplaySession::end() {
    if (!active()) return;
    stopFeeding();
    session().reset();
    Data::useScratchStore(nullptr);
}

void ReplaySession::endForBoard() {
    if (!active() || source() != ReplaySource::Board) return;
    boardToReopen() = buildIndex();
    end();
}

std::optional<int> ReplaySession::takeBoardToReopen() { return std::exchange(boardToReopen(), std::nullopt); }

const char* ReplaySession::sourceName(ReplaySource source) {
    switch (source) {
    case ReplaySource::Solution: return "solution";
    case ReplaySource::Own: return "own";
    case ReplaySource::Board: return "board";
    }
    return "solution";
}

nlohmann::json ReplaySession::describe() {
    if (!active()) return {{"playing", false}};
    const Session& s = *session();
    return {{"playing", s.playback != nullptr},
            {"source", sourceName(s.source)},
            {"level", s.line.level},
            {"seed", s.line.seed},
            {"frame", frame()}};
}

} // namespace game
