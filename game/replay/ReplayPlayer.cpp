#include "game/replay/ReplayPlayer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/play/GameMaster.hpp"
#include "game/level/LevelState.hpp"
#include "game/replay/ReplaySession.hpp"

namespace game {

void ReplayPlayer::describe(eng::TypeBuilder<ReplayPlayer>& t) {
    t.field("bar", &ReplayPlayer::bar)
        .field("stopButton", &ReplayPlayer::stopButton)
        .field("speedLabel", &ReplayPlayer::speedLabel)
        .field("panel", &ReplayPlayer::panel)
        .field("panelMessage", &ReplayPlayer::panelMessage)
        .field("watchAgainButton", &ReplayPlayer::watchAgainButton)
        .field("boardButton", &ReplayPlayer::boardButton)
        .field("ghostPrefab", &ReplayPlayer::ghostPrefab)
        .field("gm", &ReplayPlayer::gm)
        .field("ghost", &ReplayPlayer::ghost)
        .field("isReplaying", &ReplayPlayer::isReplaying)
        .field("isOver", &ReplayPlayer::isOver)
        .field("speed", &ReplayPlayer::speed)
        .operation("Stop", &ReplayPlayer::Stop)
        .operation("yourTurn", &ReplayPlayer::yourTurn)
        .operation("watchAgain", &ReplayPlayer::watchAgain)
        .operation("backToBoard", &ReplayPlayer::backToBoard);
}

void ReplayPlayer::Awake() {
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) gm = master->getComponent<GameMaster>();
    isReplaying = ReplaySession::beginInLevel();
    if (bar) bar->setActive(isReplaying);
    if (panel) panel->setActive(false);
    if (isReplaying && !ghostPrefab.empty()) ghost = eng::SceneManager::instantiate(ghostPrefab.name);
}

void ReplayPlayer::Update() {
    if (!isReplaying || isOver) return;
    hearWatcher();
    if (!isOver && gm && (gm->winGotCalled || gm->asLost)) over(outcome());
}

// The level's outcome panels would offer the next level or a skip: the replay's panel
// stands in for them, whenever the level's own routines open them.
void ReplayPlayer::LateUpdate() {
    if (!isOver || !gm) return;
    for (eng::GameObject* p : {gm->gameOverPanel.get(), gm->winPanel.get(), gm->pauseBtn.get()})
        if (p) p->setActive(false);
}

void ReplayPlayer::OnDestroy() {
    // Left by any other way than "Watch again": the replay is over.
    if (isReplaying && ReplaySession::active() && !ReplaySession::loading()) ReplaySession::end();
}

void ReplayPlayer::hearWatcher() {
    if (eng::Input::watcherButtonDown()) pressOnStop_ = onStop(eng::Input::watcherPosition());
    if (!eng::Input::watcherButtonUp()) return;
    if (pressOnStop_ && onStop(eng::Input::watcherPosition()))
        Stop();
    else
        skipAhead();
    pressOnStop_ = false;
}

bool ReplayPlayer::onStop(eng::Vec2 screen) const {
    const eng::RectTransform* rect = stopButton ? stopButton->getComponent<eng::RectTransform>() : nullptr;
    return rect && stopButton->activeInHierarchy() && rect->screenRect().contains(screen);
}

void ReplayPlayer::skipAhead() {
    speed = speed == 1 ? 2 : speed == 2 ? 4 : 1;
    eng::Time::setFastForward(speed);
    if (speedLabel) speedLabel->text = speed == 1 ? "Tap to skip ahead" : "Skipping ahead " + std::to_string(speed) + "\u00d7";
}

std::string ReplayPlayer::outcome() const {
    if (gm->asLost) return "This line lost";
    const int moves = gm->movesCounter;
    return "Won with " + std::to_string(moves) + (moves == 1 ? " move" : " moves");
}

void ReplayPlayer::over(const std::string& message) {
    isOver = true;
    ReplaySession::stopFeeding();
    eng::Log::write("replay over at frame " + std::to_string(ReplaySession::frame()) + ": " + message);
    speed = 1;
    if (ghost) eng::SceneManager::destroy(ghost.get());
    if (bar) bar->setActive(false);
    if (panelMessage) panelMessage->text = message;
    showBoardButton(ReplaySession::source() == ReplaySource::Board);
    if (panel) panel->setActive(true);
}

void ReplayPlayer::showBoardButton(bool shown) {
    if (!boardButton) return;
    boardButton->setActive(shown);
    auto* watchAgainRect = watchAgainButton ? watchAgainButton->getComponent<eng::RectTransform>() : nullptr;
    auto* boardRect = boardButton->getComponent<eng::RectTransform>();
    if (!watchAgainRect || !boardRect) return;
    // The two share the row, as far left of its middle as the board's button is right of it.
    eng::Vec2 at = watchAgainRect->anchoredPosition();
    at.x = shown ? -boardRect->anchoredPosition().x : 0.f;
    watchAgainRect->setAnchoredPosition(at);
}

void ReplayPlayer::Stop() {
    if (!isReplaying || isOver) return;
    // The level stands still where the line was stopped.
    eng::Time::setTimeScale(0.f);
    over("Stopped");
}

void ReplayPlayer::resumeTime() {
    LevelState::current().gameIsPaused = false;
    eng::Time::setTimeScale(1.f);
}

void ReplayPlayer::yourTurn() {
    if (!isOver) return;
    const int level = ReplaySession::buildIndex();
    ReplaySession::end();
    resumeTime();
    eng::SceneManager::loadScene(level);
}

void ReplayPlayer::backToBoard() {
    if (!isOver || ReplaySession::source() != ReplaySource::Board) return;
    ReplaySession::endForBoard();
    resumeTime();
    eng::SceneManager::loadScene("LeaderBoard");
}

void ReplayPlayer::watchAgain() {
    if (!isOver) return;
    const ReplayLine line = ReplaySession::line();
    const ReplaySource source = ReplaySession::source();
    ReplaySession::play(line, source);
}

} // namespace game
