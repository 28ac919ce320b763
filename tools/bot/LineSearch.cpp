#include "LineSearch.hpp"

#include "Gunner.hpp"
#include "Holder.hpp"
#include "LaserGunner.hpp"
#include "LevelRun.hpp"
#include "Roofer.hpp"
#include "Tapper.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inspect/InputScript.hpp"
#include "engine/inspect/LineLimits.hpp"
#include "game/play/GameMaster.hpp"

#include <algorithm>
#include <cmath>

namespace bot {
namespace {
// The pop-ups that hold a level still at its start, closed as a player would once shown.
constexpr const char* kPopUpClosers[] = {"TutorialCanvas/TutorialPopUp/Card/CloseButton",
                                         "RateCanvas/RateUsPopUp/Card/LaterButton"};
constexpr long kPopUpReadFrames = 80;
constexpr long kPopUpCloseFrames = 40;
// A person's hand: a finger kept a little under the fastest a person moves one, and the
// pause from a lift to the next touch, in whole frames.
constexpr float kFingerSpeed = 0.95f * eng::LineLimits::kFastestFinger;
constexpr long kBetweenMoves = static_cast<long>(eng::LineLimits::kShortestGap / LevelRun::kFrame + 0.999f);
static_assert(kPopUpCloseFrames > kBetweenMoves + 1, "a pop-up's tap lifts and pauses before the next touch");
// Room after the clock for the outcome panel to open.
constexpr float kExtraSeconds = 4.f;

float clockOf(const LevelRun& run) { return run.referee() ? run.referee()->timer : 0.f; }

// Taken once before the first frame as the cap on a run. A clock of 60 s gives about 64 x 60 =
// 3840 frames; a scene without a referee counts as 0 s and gets about 240.
long lastFrame(const LevelRun& run) {
    return static_cast<long>((clockOf(run) + kExtraSeconds) / LevelRun::kFrame);
}

// The frames a finger takes from `from` to `to` at a person's speed.
int framesToMove(eng::Vec2 from, eng::Vec2 to) {
    const float frames = std::ceil((to - from).length() / (kFingerSpeed * LevelRun::kFrame));
    return std::max(1, static_cast<int>(frames));
}

float secondsToMove(eng::Vec2 from, eng::Vec2 to) { return static_cast<float>(framesToMove(from, to)) * LevelRun::kFrame; }

nlohmann::json dragEvent(long frame, const Player::Drag& drag, int frames) {
    return {{"frame", frame},
            {"drag", {{"from", {drag.from.x, drag.from.y}}, {"to", {drag.to.x, drag.to.y}}, {"frames", frames}}},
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

// A win beats a loss whatever the other numbers. Lines equal in all that is compared give false
// both ways, so best keeps the one found earlier.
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
    LaserGunner lasers(style.laserUntil);
    Roofer roofer(style.keepRoofs);
    Holder holder(style.crossWithin, style.holdAhead);
    const Tapper tapper;
    Hand hand{player, gunner, lasers, roofer, holder, tapper, std::nullopt, false};
    Sight sight;
    const long end = lastFrame(run);
    long busyUntil = 0;
    long popUpSince = -1;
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
            busyUntil = now + act(run, hand, sight);
        }
        run.frame();
    }
    return outcome(run, how);
}

// Moves a finger that is down from `from` to `to` at a person's speed, from the frame
// after `frame`; the frame it arrives on.
long moveFinger(LevelRun& run, long frame, eng::Vec2 from, eng::Vec2 to) {
    const int frames = framesToMove(from, to);
    for (int k = 1; k <= frames; ++k)
        run.schedule(touchEvent(frame + k, "moved", eng::Vec2::lerp(from, to, float(k) / float(frames))));
    return frame + frames;
}

// A goo that runs to a sliding finger: the finger goes down where the goo is to go and keeps
// sliding a little there until the goo has arrived; the frame it lifts on.
long leadRunner(LevelRun& run, long frame, const Player::Drag& lead) {
    constexpr float kWiggle = 0.08f; // world units either way, far under a finger's speed
    const float seconds = (lead.to - lead.from).length() / lead.runSpeed;
    const long frames = static_cast<long>(std::ceil(seconds / LevelRun::kFrame)) + 2;
    run.schedule(touchEvent(frame, "began", lead.to));
    for (long k = 1; k <= frames; ++k)
        run.schedule(touchEvent(frame + k, "moved", lead.to + eng::Vec2{k % 2 ? kWiggle : -kWiggle, 0.f}));
    run.schedule(touchEvent(frame + frames + 1, "ended", lead.to));
    return frame + frames + 1;
}

// Where a finger goes down to halt a goo: low in the middle, clear of every button.
constexpr eng::Vec2 kPressAt{0.f, -4.2f};

// One decision of the player on the frame `run` is about to run; the frames it keeps the
// finger busy, the pause after a lift included.
long LineSearch::act(LevelRun& run, Hand& hand, const Sight& sight) {
    const long now = run.nextFrame();
    const float seconds = static_cast<float>(now) * LevelRun::kFrame;
    if (hand.holding) {
        const std::optional<eng::Vec2> into = hand.gunner.dropInto(sight);
        // A goo in danger matters more than a well-timed shot: the piece drops into the
        // loader as the meter stands, and the finger is free for the goo.
        if (!into && hand.player.decide(sight)) {
            run.schedule(touchEvent(now, "ended", *hand.holding));
            hand.holding.reset();
            return 1 + kBetweenMoves;
        }
        if (!into) return 0;
        const long lift = moveFinger(run, now, *hand.holding, *into) + 1;
        run.schedule(touchEvent(lift, "ended", *into));
        hand.holding.reset();
        return lift - now + kBetweenMoves;
    }
    switch (hand.holder.decide(sight, hand.pressing, seconds)) {
    case Holder::Act::Press:
        run.schedule(touchEvent(now, "began", kPressAt));
        hand.pressing = true;
        return 1;
    case Holder::Act::Lift:
        run.schedule(touchEvent(now, "ended", kPressAt));
        hand.pressing = false;
        return 1 + kBetweenMoves;
    case Holder::Act::Wait:
        if (hand.pressing) return 0;
        break;
    }
    if (const std::optional<Roofer::Stroke> stroke = hand.roofer.stroke(sight, seconds)) {
        const int frames = framesToMove(stroke->from, stroke->to);
        run.schedule(dragEvent(now, {stroke->from, stroke->to}, frames));
        hand.roofer.drawn(*stroke, seconds + static_cast<float>(frames) * LevelRun::kFrame);
        return frames + 1 + kBetweenMoves;
    }
    if (const std::optional<eng::Vec2> walker = hand.tapper.tap(sight)) {
        run.schedule(touchEvent(now, "began", *walker));
        run.schedule(touchEvent(now + 1, "ended", *walker));
        return 2 + kBetweenMoves;
    }
    if (const std::optional<Player::Drag> drag = hand.player.decide(sight)) {
        if (drag->runSpeed > 0.f) return leadRunner(run, now, *drag) - now + kBetweenMoves;
        const int frames = framesToMove(drag->from, drag->to);
        run.schedule(dragEvent(now, *drag, frames));
        return frames + 1 + kBetweenMoves;
    }
    if (const std::optional<LaserGunner::Feed> feed = hand.lasers.feed(sight, secondsToMove, seconds)) {
        const int frames = framesToMove(feed->from, feed->to);
        run.schedule(dragEvent(now, {feed->from, feed->to}, frames));
        hand.lasers.fired(seconds + static_cast<float>(frames) * LevelRun::kFrame);
        return frames + 1 + kBetweenMoves;
    }
    if (const std::optional<Gunner::Pickup> pickup = hand.gunner.pickUp(sight)) {
        run.schedule(touchEvent(now, "began", pickup->from));
        hand.holding = pickup->over;
        return moveFinger(run, now, pickup->from, pickup->over) - now + 1;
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
    // Drawing levels: a player who draws a roof only when a piece is on its way.
    all.push_back(Style{});
    all.back().keepRoofs = false;
    // Holding levels: players who cross a column sooner or later after a piece, and look
    // nearer or further ahead.
    for (float crossWithin : {0.3f, 0.6f, 0.9f})
        for (float holdAhead : {0.3f, 0.5f, 0.8f}) {
            all.push_back(Style{});
            all.back().crossWithin = crossWithin;
            all.back().holdAhead = holdAhead;
        }
    // Laser levels: players who trust the black hole's course for less or longer.
    for (float laserUntil : {1.0f, 1.6f})
        for (float lookAhead : {0.6f, 0.9f, 1.4f})
            for (float margin : {0.15f, 0.4f, 0.8f}) {
                all.push_back(Style{});
                all.back().laserUntil = laserUntil;
                all.back().lookAhead = lookAhead;
                all.back().margin = margin;
            }
    return all;
}

bool withinLimits(const nlohmann::json& script) {
    return !eng::LineLimits().firstBreak(eng::InputScript::parse(script, "line"));
}

Line LineSearch::best(bool search, const std::optional<nlohmann::json>& stored) const {
    const std::vector<Style> all = styles();
    const size_t tried = search ? all.size() : 1;
    Line best = play(all[0], "player 0");
    for (size_t i = 1; i < tried; ++i) {
        Line line = play(all[i], "player " + std::to_string(i));
        if (line.betterThan(best)) best = std::move(line);
    }
    if (stored && withinLimits(*stored)) {
        Line line = replay(*stored, "stored line");
        if (line.betterThan(best)) best = std::move(line);
    }
    return best;
}

} // namespace bot
