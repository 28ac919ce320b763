#include "game/replay/RunRecorder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/level/Data.hpp"
#include "game/play/GameMaster.hpp"
#include "game/replay/ReplaySession.hpp"

#include <nlohmann/json.hpp>

namespace game {
namespace {
std::optional<ReplayLine>& lastWon() {
    static std::optional<ReplayLine> line;
    return line;
}

// A won line beats the stored best with fewer moves, or as many moves in fewer frames.
bool beats(const ReplayLine& line, const std::optional<ReplayLine>& best) {
    if (!best) return true;
    return line.moves < best->moves || (line.moves == best->moves && line.frames < best->frames);
}
} // namespace

void RunRecorder::describe(eng::TypeBuilder<RunRecorder>& t) {
    t.field("levelIndex", &RunRecorder::levelIndex)
        .field("seed", &RunRecorder::seed)
        .field("events", &RunRecorder::events)
        .field("isCut", &RunRecorder::isCut)
        .field("isRecording", &RunRecorder::isRecording);
}

void RunRecorder::Awake() {
    gm = gameObject().getComponent<GameMaster>();
    levelIndex = eng::SceneManager::activeScene().buildIndex();
    wokeAt_ = eng::Time::frameCount();
    const auto woke = eng::SceneManager::sceneSeed();
    isRecording = gm && woke && !ReplaySession::active();
    if (woke) seed = static_cast<int>(*woke);
}

// The level's frames count from its first, as an input script's do from the run's first.
long RunRecorder::frameNow() const { return eng::Time::frameCount() - wokeAt_ - 1; }

void RunRecorder::Update() {
    if (!isRecording) return;
    recordTouches();
    if (gm && (gm->winGotCalled || gm->asLost)) finish();
}

void RunRecorder::recordTouches() {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    for (int i = 0; i < eng::Input::touchCount() && isRecording; ++i) {
        const eng::Touch touch = eng::Input::getTouch(i);
        const eng::Vec3 w = camera->screenToWorldPoint({touch.position.x, touch.position.y, 0.f});
        auto slot = std::find_if(fingers_.begin(), fingers_.end(),
                                 [&](const std::optional<Finger>& f) { return f && f->id == touch.fingerId; });
        if (touch.phase == eng::TouchPhase::Began) {
            slot = std::find_if(fingers_.begin(), fingers_.end(), [](const auto& f) { return !f; });
            if (slot == fingers_.end()) continue; // more fingers than a line can name
            *slot = Finger{touch.fingerId, i == 0 ? controlAt(touch.position) : ""};
        }
        if (slot == fingers_.end()) continue; // a finger that went down before the level woke
        const int finger = static_cast<int>(slot - fingers_.begin());
        const std::string control = (*slot)->control;
        const bool lifts = touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled;
        if (lifts) slot->reset();
        if (!control.empty()) {
            // The control fires on the lift: the click's own lift comes on the same frame.
            if (touch.phase == eng::TouchPhase::Ended) add({frameNow() - 1, "", {}, finger, control});
            continue;
        }
        switch (touch.phase) {
        case eng::TouchPhase::Began: add({frameNow(), "began", {w.x, w.y}, finger, ""}); break;
        case eng::TouchPhase::Moved: add({frameNow(), "moved", {w.x, w.y}, finger, ""}); break;
        case eng::TouchPhase::Ended: add({frameNow(), "ended", {w.x, w.y}, finger, ""}); break;
        case eng::TouchPhase::Canceled: add({frameNow(), "canceled", {w.x, w.y}, finger, ""}); break;
        case eng::TouchPhase::Stationary: break;
        }
    }
}

void RunRecorder::add(Event event) {
    if (static_cast<int>(recorded_.size()) >= kMostEvents) {
        // A line without all its touches would not play back to its result.
        isCut = true;
        isRecording = false;
        recorded_.clear();
        events = 0;
        return;
    }
    recorded_.push_back(std::move(event));
    events = static_cast<int>(recorded_.size());
}

std::string RunRecorder::controlAt(eng::Vec2 screen) {
    const eng::Graphic* hit = eng::SceneManager::activeScene().system<eng::UiSystem>().raycast(screen);
    for (eng::GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        if (o->getComponent<eng::Selectable>()) return o->path();
    return "";
}

nlohmann::json RunRecorder::script() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Event& e : recorded_) {
        nlohmann::json entry{{"frame", e.frame}};
        if (e.touch.empty()) {
            entry["click"] = e.click;
        } else {
            entry["touch"] = e.touch;
            entry["world"] = {e.world.x, e.world.y};
            if (e.finger != 0) entry["finger"] = e.finger;
        }
        list.push_back(std::move(entry));
    }
    return {{"events", std::move(list)}};
}

ReplayLine RunRecorder::currentLine() const {
    return {eng::SceneManager::activeScene().name(), static_cast<std::uint32_t>(seed), script().dump(),
            gm ? gm->movesCounter : 0, frameNow()};
}

void RunRecorder::finish() {
    isRecording = false;
    if (gm->asLost) {
        Data::setLossesInARow(levelIndex, Data::getLossesInARow(levelIndex) + 1);
        return;
    }
    if (Data::getLossesInARow(levelIndex) != 0) Data::setLossesInARow(levelIndex, 0);
    // The line ends on the frame the level was won, so that the script alone plays it out.
    nlohmann::json played = script();
    played["events"].push_back({{"frame", frameNow()}, {"type", ""}});
    const ReplayLine line{eng::SceneManager::activeScene().name(), static_cast<std::uint32_t>(seed), played.dump(),
                          gm->movesCounter, frameNow()};
    lastWon() = line;
    wonLine_ = line;
    if (beats(line, bestLine(levelIndex))) Data::saveBestLine(levelIndex, line.toText());
}

const std::optional<ReplayLine>& RunRecorder::lastWonLine() { return lastWon(); }

std::optional<ReplayLine> RunRecorder::bestLine(int buildIndex) {
    const std::string text = Data::getBestLine(buildIndex);
    return text.empty() ? std::nullopt : ReplayLine::fromText(text);
}

} // namespace game
