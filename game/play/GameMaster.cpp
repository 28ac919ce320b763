#include "game/play/GameMaster.hpp"

#include "common/ChallengeCatalogue.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/CapsuleCollider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/Data.hpp"
#include "game/level/GooTouch.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameSounds.hpp"
#include "game/play/GameWinPanelStarSystem.hpp"
#include "game/play/PauseMenu.hpp"
#include "game/play/ScreenShake.hpp"
#include "game/play/winGameNumOfMovesUpdate.hpp"

#include <cmath>

namespace game {
namespace {
const char* const kBossLevels[] = {"Level30", "Level60"};
// A loss plays on at this pace while it holds, with a short jolt of the camera.
constexpr float kLossSlowMotion = 0.3f;
constexpr float kLossShake = 0.22f;
constexpr float kLossShakeSeconds = 0.35f;

void setLabel(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void fire(eng::Animator* animator, const std::string& trigger) {
    if (animator) animator->setTrigger(trigger);
}
} // namespace

void GameMaster::describe(eng::TypeBuilder<GameMaster>& t) {
    t.field("timer", &GameMaster::timer)
        .field("isPlaying", &GameMaster::isPlaying)
        .field("oneStarMoves", &GameMaster::oneStarMoves)
        .field("twoStarMoves", &GameMaster::twoStarMoves)
        .field("threeStarMoves", &GameMaster::threeStarMoves)
        .field("transitionAnim", &GameMaster::transitionAnim)
        .field("conffetiPs", &GameMaster::conffetiPs)
        .field("backgroundMusic", &GameMaster::backgroundMusic)
        .field("bossShootSpot", &GameMaster::bossShootSpot)
        .field("cannon", &GameMaster::cannon)
        .field("ogreBossGoo", &GameMaster::ogreBossGoo)
        .field("lossHold", &GameMaster::lossHold)
        .field("winHold", &GameMaster::winHold)
        .field("levelIndex", &GameMaster::levelIndex)
        .field("movesCounter", &GameMaster::movesCounter)
        .field("asLost", &GameMaster::asLost)
        .field("winGotCalled", &GameMaster::winGotCalled)
        .field("isVibrationOn", &GameMaster::isVibrationOn)
        .field("totalStarCount", &GameMaster::totalStarCount)
        .operation("Win", &GameMaster::Win)
        .operation("GameOver", &GameMaster::GameOver)
        .operation("increaseMoveCounter", &GameMaster::increaseMoveCounter)
        .operation("Restart", &GameMaster::Restart)
        .operation("closeLevelComplete", &GameMaster::closeLevelComplete)
        .operation("closeLevelCompleteAndLoadDevNote", &GameMaster::closeLevelCompleteAndLoadDevNote)
        .operation("GoToLevelSelectionScene", &GameMaster::GoToLevelSelectionScene)
        .operation("GoToMainMenu", &GameMaster::GoToMainMenu)
        .operation("LoadNextScene", &GameMaster::LoadNextScene)
        .operation("Delay", &GameMaster::Delay)
        .operation("clickedSkipLevelBtn", &GameMaster::clickedSkipLevelBtn)
        .operation("skipLevel", &GameMaster::skipLevel)
        .operation("updateStarCount", &GameMaster::updateStarCount);
}

void GameMaster::Awake() {
    LevelState::current().startLevel();
    movesCounter = 0;
    scene = &eng::SceneManager::activeScene();

    gameOverPanel = FindInActiveObjectByTag("GameOverPanel");
    winPanel = FindInActiveObjectByTag("GameWinPanel");
    tutorialPopUp = scene->find("TutorialPopUp");

    // Every level has these three labels; a level that lacks one still runs without it.
    timerObject = scene->findWithTag("clock");
    if (timerObject) {
        clockAnimator = timerObject->getComponentInChildren<eng::Animator>(true);
        timerDisplay = timerObject->getComponent<eng::Text>();
    }
    indexObject = scene->findWithTag("LevelIndex");
    if (indexObject) levelIndexDisplay = indexObject->getComponent<eng::Text>();
    movesObject = scene->findWithTag("MovesCounter");
    if (movesObject) movesCounterDisplay = movesObject->getComponent<eng::Text>();

    isVibrationOn = Data::isVibrationOn();
    updateStarCount();

    pauseBtn = FindInActiveObjectByTag("PauseButton");
    pauseMenu = FindInActiveObjectByTag("PauseMenu");
    winGotCalled = false;
    if (pauseBtn && tutorialPopUp) pauseBtn->setActive(!tutorialPopUp->activeSelf());

    eng::Time::setTimeScale(1.f);
    levelIndex = scene->buildIndex();
    setLabel(levelIndexDisplay.get(), "Level: " + std::to_string(levelIndex - 1));
    // The clock shows its starting time even while a pop-up holds the level at the start.
    setLabel(timerDisplay.get(), clockText());

    if (gameOverPanel && winPanel) {
        gameOverPanelAnimator = gameOverPanel->getComponent<eng::Animator>();
        gameWinPanelAnimator = winPanel->getComponent<eng::Animator>();
    }
    if (backgroundMusic) musicSrc = backgroundMusic->getComponent<eng::AudioSource>();
    btnSound = &addEffectSource("btn3", 1.f);
}

eng::AudioSource& GameMaster::addEffectSource(const std::string& clip, float volume) {
    return GameSounds::addEffectSource(gameObject(), clip, volume);
}

void GameMaster::Update() { runClock(); }

bool GameMaster::isBossLevel() const {
    for (const char* name : kBossLevels)
        if (scene->name() == name) return true;
    return false;
}

std::string GameMaster::clockText() const {
    // Whole seconds, rounded; a hair below zero still reads "0".
    return std::to_string(std::lround(timer) == 0 ? 0L : std::lround(timer));
}

void GameMaster::runClock() {
    if (LevelState::current().gameIsPaused || !isPlaying || asLost || levelIndex < 2) return;
    const std::string shown = clockText();
    if (timerDisplay && timerDisplay->text != shown) {
        timerDisplay->text = shown;
        if (timer < 6.f) fire(clockAnimator.get(), "tick");
    }
    if (timer <= 0.f) {
        clockRanOut();
        return;
    }
    if (!winGotCalled) timer -= eng::Time::deltaTime();
}

void GameMaster::clockRanOut() {
    if (!isBossLevel()) {
        if (!winGotCalled) Win();
        return;
    }
    LevelState::current().bossOutlastedClock = true;
    if (ogreBossGoo)
        for (auto* capsule : ogreBossGoo->getComponentsInChildren<eng::CapsuleCollider2D>(true)) capsule->setEnabled(false);
    GameOver();
    // Nothing popped: the boss outlasted the clock, and the panel says so.
    if (gameOverPanel)
        if (auto* message = gameOverPanel->findChild("Card/Message"))
            setLabel(message->getComponent<eng::Text>(), "Time's up! The boss survived.");
}

void GameMaster::bossHurt() {
    if (!fightStartedAt) fightStartedAt = timer;
}

float GameMaster::fightSeconds() const { return fightStartedAt ? *fightStartedAt - timer : 0.f; }

void GameMaster::showFightTime() {
    eng::GameObject* label = winPanel && isBossLevel() ? winPanel->findChild("Card/FightTime") : nullptr;
    if (!label || !fightStartedAt) return;
    const long tenths = std::lround(fightSeconds() * 10.f);
    setLabel(label->getComponent<eng::Text>(),
             "Beaten in " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s from its first hit");
    label->setActive(true);
}

// The limits are inclusive and tested from the strictest, so they must keep threeStarMoves <=
// twoStarMoves <= oneStarMoves. With the defaults 10, 20 and 30, 10 moves earn 3 stars, 11 earn 2,
// 21 earn 1 and 31 earn 0.
int GameMaster::starsFor(int moves) const {
    if (moves <= threeStarMoves) return 3;
    if (moves <= twoStarMoves) return 2;
    if (moves <= oneStarMoves) return 1;
    return 0;
}

void GameMaster::Win() {
    Data::increaseAmountOfGamesWonCounter();
    if (pauseMenu && LevelState::current().gameIsPaused)
        if (auto* menu = pauseMenu->getComponent<PauseMenu>()) menu->Resume();
    checkIfAnyWinChallengesCompleted();
    if (musicSrc) musicSrc->stop();
    winGotCalled = true;
    // The level is over from here: nothing moves or pops through the celebration.
    LevelState::current().gameIsOver = true;
    stopContacts();

    const int stars = starsFor(movesCounter);
    Data::SaveData(levelIndex, true, stars);
    updateStarCount();

    if (pauseBtn) pauseBtn->setActive(false);
    if (winPanel) {
        winPanel->setActive(true);
        if (auto* sound = winPanel->getComponent<eng::AudioSource>()) sound->play();
        if (auto* display = winPanel->getComponentInChildren<GameWinPanelStarSystem>(true)) display->setNumOfStars(stars);
        if (auto* moves = winPanel->getComponentInChildren<winGameNumOfMovesUpdate>(true)) moves->updateMoves(movesCounter);
        showFightTime();
    }
    if (!conffetiPs.empty()) eng::SceneManager::instantiate(conffetiPs.name);

    if (movesCounter > threeStarMoves) Data::resetThreeStarsWinStrike();
    else Data::increaseThreeStarsWinStrike();
    startRoutine(holdThenOpen(winHold, 1.f, &GameMaster::winPanelOpening));
}

void GameMaster::GameOver() {
    LevelState::current().gameIsOver = true;
    Data::resetThreeStarsWinStrike();
    if (pauseMenu && LevelState::current().gameIsPaused) {
        eng::Time::setTimeScale(1.f);
        LevelState::current().gameIsPaused = false;
        pauseMenu->setActive(false);
    }
    if (musicSrc) musicSrc->stop();
    LevelState::current().levelLost = true;
    asLost = true;
    if (pauseBtn) pauseBtn->setActive(false);
    if (gameOverPanel) gameOverPanel->setActive(true);
    addEffectSource("lose2", 0.5f).play();
    LevelState::current().gameIsOver = true;
    stopContacts();
    ScreenShake::shakeCamera(kLossShake, kLossShakeSeconds);
    startRoutine(holdThenOpen(lossHold, kLossSlowMotion, &GameMaster::gameOverOpening));
}

void GameMaster::increaseMoveCounter() {
    ++movesCounter;
    setLabel(movesCounterDisplay.get(), "Moves: " + std::to_string(movesCounter));
}

void GameMaster::countTouchMove() {
    eng::GameObject* master = eng::SceneManager::findWithTag("GM");
    GameMaster* gm = master ? master->getComponent<GameMaster>() : nullptr;
    if (!gm || gm->touchMoveFrame == eng::Time::frameCount()) return;
    gm->touchMoveFrame = eng::Time::frameCount();
    gm->increaseMoveCounter();
}

void GameMaster::playClick() {
    if (btnSound) btnSound->play();
}

// The open panel picks the closing routine, and both reload this level. With neither open, nothing
// is loaded.
void GameMaster::Restart() {
    playClick();
    eng::Time::setTimeScale(1.f);
    if (gameOverPanel && gameOverPanel->activeSelf()) startRoutine(gameOverClosing());
    else if (winPanel && winPanel->activeSelf()) startRoutine(winPanelThenLoad(levelIndex));
}

void GameMaster::closeLevelComplete() {
    playClick();
    eng::Time::setTimeScale(1.f);
    startRoutine(winPanelThenLoad(levelIndex + 1));
}

void GameMaster::closeLevelCompleteAndLoadDevNote() {
    playClick();
    eng::Time::setTimeScale(1.f);
    startRoutine(winPanelThenCredits());
}

void GameMaster::GoToLevelSelectionScene() {
    playClick();
    eng::Time::setTimeScale(1.f);
    eng::SceneManager::loadScene("LevelSelector");
}

void GameMaster::GoToMainMenu() {
    eng::Time::setTimeScale(1.f);
    startRoutine(mainMenuRoutine());
}

// Leads to the map, not to the next level, and records a finish with 1 star; a better stored
// result stays. The stored total is left for the next updateStarCount.
void GameMaster::LoadNextScene() {
    eng::Time::setTimeScale(1.f);
    Data::SaveData(levelIndex, true, 1);
    eng::SceneManager::loadScene("LevelSelector");
}

// Shows the panel with time frozen but without GameOver's other steps: neither asLost nor
// GameIsOver is set, and the streak is kept.
void GameMaster::Delay() {
    eng::Time::setTimeScale(0.f);
    if (gameOverPanel) gameOverPanel->setActive(true);
}

// The skip is counted before the check, so the tenth click is the one that meets challenge 11. The
// level is not stored as finished here; skipLevel does that and goes to the map.
void GameMaster::clickedSkipLevelBtn() {
    playClick();
    Data::increaseSkipLevelCounter();
    checkIfSkipLevelChallengesComplete();
    skipRoutine();
}

void GameMaster::skipLevel() {
    Data::SaveData(levelIndex, true, 0);
    GoToLevelSelectionScene();
}

// Recounts from the stored results instead of adding to a running total, so replaying a level
// cannot count its stars twice. Build indices 2 to 61 are 60 levels, at 3 stars each no more than
// 180.
void GameMaster::updateStarCount() {
    totalStarCount = Data::sumOfLevelStars(Data::kFirstLevel, Data::kLastLevel);
    Data::saveTotalStarsCount(totalStarCount);
}

eng::GameObject* GameMaster::FindInActiveObjectByTag(const std::string& tag) const {
    return eng::SceneManager::activeScene().findWithTagIncludingInactive(tag);
}

void GameMaster::checkIfAnyWinChallengesCompleted() {
    const int m = movesCounter;
    const int W = Data::getCurrentAmountOfGamesWonCounter();
    const int S = Data::getThreeStarsWinStrike();
    const std::string& name = scene->name();
    const bool level30 = name == "Level30", level60 = name == "Level60";
    // A boss fight lasts at least half the clock, so a quick win is a boss beaten soon after
    // its first hit, not soon after the start.
    const bool hurt = fightStartedAt.has_value();
    const bool in20 = hurt && fightSeconds() < 20.f, in15 = hurt && fightSeconds() < 15.f;
    const std::pair<int, bool> rules[] = {
        {2, m == 0},              {3, m > 70},              {4, m > 85},              {5, m > 100},
        {6, m == 79},             {7, level30 && in20},     {8, level30 && in15},     {9, level60 && in20},
        {10, level60 && in15},    {18, W > 200},            {19, W > 300},            {20, W > 500},
        {21, S == 20},            {22, S == 30},            {23, S == 50},
    };
    for (auto [id, met] : rules)
        if (met) Data::saveChallengeStatus(id, common::ChallengeStatus::achieved);
}

void GameMaster::checkIfSkipLevelChallengesComplete() {
    const int K = Data::getCurrentAmountOfSkips();
    if (K == 10) Data::saveChallengeStatus(11, common::ChallengeStatus::achieved);
    else if (K == 20) Data::saveChallengeStatus(12, common::ChallengeStatus::achieved);
    else if (K == 30) Data::saveChallengeStatus(13, common::ChallengeStatus::achieved);
}

void GameMaster::destroyAllElements() {
    eng::Scene& active = eng::SceneManager::activeScene();
    if (elementsGoneAt == active.structureVersion()) return;
    for (eng::GameObject* goo : active.findAllWithTag("Bubbles")) {
        GooTouch::hide(*goo);
        for (auto* trail : goo->getComponentsInChildren<eng::TrailRenderer>()) trail->setEnabled(false);
    }
    for (eng::GameObject* effect : active.findAllWithTag("pe")) eng::SceneManager::destroy(effect);
    elementsGoneAt = active.structureVersion();
}

eng::Routine GameMaster::holdThenOpen(float hold, float timeScale, void (GameMaster::*opening)()) {
    eng::Time::setTimeScale(timeScale);
    for (float held = 0.f; held < hold; held += eng::Time::unscaledDeltaTime()) co_await eng::nextFrame();
    eng::Time::setTimeScale(1.f);
    (this->*opening)();
}

void GameMaster::stopContacts() {
    // Nothing more may pop while the outcome holds; the goo stay drawn until the panel opens.
    for (eng::GameObject* goo : eng::SceneManager::activeScene().findAllWithTag("Bubbles"))
        if (auto* capsule = goo->getComponent<eng::CapsuleCollider2D>()) capsule->setEnabled(false);
}

void GameMaster::gameOverOpening() {
    LevelState::current().gameIsOver = true;
    fire(gameOverPanelAnimator.get(), "gameOverAnimStart");
    destroyAllElements();
}

void GameMaster::winPanelOpening() {
    LevelState::current().gameIsOver = true;
    destroyAllElements();
    fire(gameWinPanelAnimator.get(), "levelCompleteAnimStart");
}

eng::Routine GameMaster::gameOverClosing() {
    fire(gameOverPanelAnimator.get(), "gameOverAnimEnd");
    co_await eng::seconds(0.5f);
    if (gameOverPanel) gameOverPanel->setActive(false);
    eng::SceneManager::loadScene(levelIndex);
}

// Serves both the replay and the next level from the win panel. The wait comes before the load,
// because loading would cut the closing animation short.
eng::Routine GameMaster::winPanelThenLoad(int buildIndex) {
    fire(gameWinPanelAnimator.get(), "levelCompleteAnimEnd");
    co_await eng::seconds(1.5f);
    // A next level that is not in the game yet leads back to the map, never to a level
    // whose panel has already gone.
    if (eng::SceneManager::sceneExists(buildIndex)) eng::SceneManager::loadScene(buildIndex);
    else eng::SceneManager::loadScene("LevelSelector");
}

eng::Routine GameMaster::winPanelThenCredits() {
    fire(gameWinPanelAnimator.get(), "levelCompleteAnimEnd");
    co_await eng::seconds(1.5f);
    eng::SceneManager::loadScene("EndGameCreditsScene");
}

eng::Routine GameMaster::mainMenuRoutine() {
    fire(transitionAnim.get(), "end");
    co_await eng::seconds(0.5f);
    eng::SceneManager::loadScene("MainMenu");
}

// Unlike gameOverClosing, this neither hides the panel nor loads a scene.
void GameMaster::skipRoutine() { fire(gameOverPanelAnimator.get(), "gameOverAnimEnd"); }

} // namespace game
