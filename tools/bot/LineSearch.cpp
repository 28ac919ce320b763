#include "LineSearch.hpp"

#include "Gunner.hpp"
#include "LevelRun.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/play/GameMaster.hpp"

#include <algorithm>

namespace bot {
namespace {
// The pop-ups that hold a level still at its start, closed as a player would once shown.
constexpr const char* kPopUpClosers[] = {"TutorialCanvas/TutorialPopUp/Card/CloseButton",
                                         "RateCanvas/RateUsPopUp/Card/LaterButton"};
constexpr long kPopUpReadFrames = 80;
constexpr long kPopUpCloseFrames = 40;
// A drag is a quick flick of a few frames, and a player needs a moment before the next.
constexpr int kDragFrames = 3;
constexpr long kBetweenMoves = 4;
// Room after the clock for the outcome panel to open.
constexpr float kExtraSeconds = 4.f;

float clockOf(const LevelRun& run) { return run.referee() ? run.referee()->timer : 0.f; }

long lastFrame(const LevelRun& run) {
    return static_cast<long>((clockOf(run) + kExtraSeconds) / LevelRun::kFrame);
}

nlohmann::json dragEvent(long frame, const Player::Drag& drag) {
    return {{"frame", frame},
            {"drag", {{"from", {drag.from.x, drag.from.y}}, {"to", {drag.to.x, drag.to.y}}, {"frames", kDragFrames}}},
            {"space", "world"}};
}

nlohmann::json touchEvent(long frame, const char* phase, eng::Vec2 at) {
    return {{"frame", frame}, {"touch", phase}, {"world", {at.x, at.y}}};
}

// An event that changes nothing, on the frame the outcome showed: a replay of the script alone
// (the game program without --frames) then plays the level to its end.
void markTheEnd(nlohmann::json& script, long frame) {
    nlohmann::json& events = script["events"];
    if (events.empty() || events.back()["frame"].get<long>() < frame) events.push_back({{"frame", frame}, {"type", ""}});
}

Line outcome(const LevelRun& run, std::string how) {
    Line line;
    line.won = run.won();
    line.frames = run.nextFrame();
    line.script = run.script();
    if (run.over()) markTheEnd(line.script, line.frames);
    line.how = std::move(how);
    if (const game::GameMaster* gm = run.referee()) {
        line.moves = gm->movesCounter;
        line.threeStarMoves = gm->threeStarMoves;
        line.twoStarMoves = gm->twoStarMoves;
        line.oneStarMoves = gm->oneStarMoves;
        line.clockLeft = std::max(0.f, gm->timer);
    }
    return line;
}

// The closer of an opening pop-up that shows now, if any.
const char* popUpShown(eng::Scene& scene) {
    for (const char* path : kPopUpClosers)
        if (const eng::GameObject* button = scene.findByPath(path); button && button->activeInHierarchy()) return path;
    return nullptr;
}
} // namespace

bool Line::betterThan(const Line& other) const {
    if (won != other.won) return won;
    if (!won) return frames > other.frames; // of two losses, the one that lasted longer
    if (moves != other.moves) return moves < other.moves;
    return clockLeft > other.clockLeft;
}

LineSearch::LineSearch(const eng::AssetFolders& folders, std::string scene, std::uint32_t seed)
    : folders_(folders), scene_(std::move(scene)), seed_(seed) {}

Line LineSearch::play(const Style& style, const std::string& how) const {
    LevelRun run(folders_, scene_, seed_);
    const Player player(style);
    const Gunner gunner(style.feedAt);
    Sight sight;
    const long end = lastFrame(run);
    long busyUntil = 0;
    long popUpSince = -1;
    bool holding = false; // a piece of ammunition over the loader
    while (!run.over() && run.nextFrame() < end) {
        const long now = run.nextFrame();
        sight.look(run.scene(), now ? LevelRun::kFrame : 0.f);
        if (const char* closer = popUpShown(run.scene())) {
            if (popUpSince < 0) popUpSince = now;
            if (now >= popUpSince + kPopUpReadFrames && now >= busyUntil) {
                run.schedule({{"frame", now}, {"click", closer}});
                busyUntil = now + kPopUpCloseFrames;
            }
        } else if (now >= busyUntil) {
            popUpSince = -1;
            busyUntil = now + act(run, player, gunner, sight, holding);
        }
        run.frame();
    }
    return outcome(run, how);
}

// One decision of the player on the frame `run` is about to run; the frames it keeps the
// finger busy.
long LineSearch::act(LevelRun& run, const Player& player, const Gunner& gunner, const Sight& sight, bool& holding) {
    const long now = run.nextFrame();
    if (holding) {
        const std::optional<eng::Vec2> into = gunner.dropInto(sight);
        if (!into) return 0;
        run.schedule(touchEvent(now, "moved", *into));
        run.schedule(touchEvent(now + 1, "ended", *into));
        holding = false;
        return 2 + kBetweenMoves;
    }
    if (const std::optional<Player::Drag> drag = player.decide(sight)) {
        run.schedule(dragEvent(now, *drag));
        return kDragFrames + kBetweenMoves;
    }
    if (const std::optional<Gunner::Pickup> pickup = gunner.pickUp(sight)) {
        run.schedule(touchEvent(now, "began", pickup->from));
        for (int k = 1; k <= kDragFrames; ++k)
            run.schedule(touchEvent(now + k, "moved", eng::Vec2::lerp(pickup->from, pickup->over, float(k) / kDragFrames)));
        holding = true;
        return kDragFrames + 1;
    }
    return 0;
}

Line LineSearch::replay(const nlohmann::json& script, const std::string& how) const {
    LevelRun run(folders_, scene_, seed_);
    for (const nlohmann::json& event : script.value("events", nlohmann::json::array())) run.schedule(event);
    const long end = lastFrame(run);
    while (!run.over() && run.nextFrame() < end) run.frame();
    return outcome(run, how);
}

std::vector<Style> LineSearch::styles() {
    std::vector<Style> all{Style{}};
    for (float lookAhead : {0.6f, 0.9f, 1.4f})
        for (float margin : {0.15f, 0.4f, 0.8f})
            for (bool leaveColumns : {true, false})
                for (float preferNear : {0.3f, 1.2f})
                    for (float spotLookAhead : {1.5f, 3.f})
                        for (float clearEnough : {4.f, 9.f})
                            all.push_back({lookAhead, margin, leaveColumns, preferNear, spotLookAhead, clearEnough});
    // Cannon levels: the plain player, feeding at other readings of the meter.
    for (float feedAt : {0.8f, 0.88f, 0.99f}) {
        all.push_back(Style{});
        all.back().feedAt = feedAt;
    }
    return all;
}

Line LineSearch::best(bool search, const std::optional<nlohmann::json>& stored) const {
    const std::vector<Style> all = styles();
    const size_t tried = search ? all.size() : 1;
    Line best = play(all[0], "player 0");
    for (size_t i = 1; i < tried; ++i) {
        Line line = play(all[i], "player " + std::to_string(i));
        if (line.betterThan(best)) best = std::move(line);
    }
    if (stored) {
        Line line = replay(*stored, "stored line");
        if (line.betterThan(best)) best = std::move(line);
    }
    return best;
}

} // namespace bot
