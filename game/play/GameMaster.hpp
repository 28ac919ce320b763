#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "game/level/Referee.hpp"

#include <optional>
#include <string>

namespace eng {
class Animator;
class AudioSource;
class Scene;
class Text;
} // namespace eng

namespace game {

// The referee of a level: runs the clock and its display, counts moves, decides win and
// loss, awards and stores stars, checks the challenges an outcome completes, opens the
// outcome panels and carries out their choices.
class GameMaster : public eng::Component, public Referee {
public:
    // Designer fields.
    float timer = 30.f;
    bool isPlaying = true;
    int oneStarMoves = 30;
    int twoStarMoves = 20;
    int threeStarMoves = 10;
    eng::Handle<eng::Animator> transitionAnim;
    eng::PrefabName conffetiPs;
    eng::Handle<eng::GameObject> backgroundMusic;
    eng::Handle<eng::GameObject> bossShootSpot;
    eng::Handle<eng::GameObject> cannon;
    eng::Handle<eng::GameObject> ogreBossGoo;
    // Real seconds the level holds before an outcome panel opens: a loss in slow motion with
    // its cause still drawn, a win with its celebration (longer where a boss dies).
    float lossHold = 0.6f;
    float winHold = 0.5f;

    // Filled when the level starts.
    eng::Handle<eng::GameObject> gameOverPanel;
    eng::Handle<eng::GameObject> winPanel;
    eng::Handle<eng::GameObject> pauseBtn;
    eng::Handle<eng::GameObject> pauseMenu;
    eng::Handle<eng::Animator> gameOverPanelAnimator;
    eng::Handle<eng::Animator> gameWinPanelAnimator;
    eng::Scene* scene = nullptr;
    int levelIndex = 0;
    int movesCounter = 0;
    bool asLost = false;
    bool winGotCalled = false;
    eng::Handle<eng::AudioSource> musicSrc;
    eng::Handle<eng::AudioSource> btnSound;
    eng::Handle<eng::GameObject> tutorialPopUp;
    bool isVibrationOn = true;
    int totalStarCount = 0;
    eng::Handle<eng::GameObject> timerObject;
    eng::Handle<eng::Animator> clockAnimator;
    eng::Handle<eng::Text> timerDisplay;
    eng::Handle<eng::GameObject> indexObject;
    eng::Handle<eng::Text> levelIndexDisplay;
    eng::Handle<eng::GameObject> movesObject;
    eng::Handle<eng::Text> movesCounterDisplay;

    static void describe(eng::TypeBuilder<GameMaster>& t);

    void Awake() override;
    void Update() override;

    void Win();
    void GameOver() override;
    // The boss took a hit. A boss fight is timed from the first, and its challenges ("Win the
    // ogre goo in less than 15 seconds") ask how long the boss lasted after it.
    void bossHurt();
    // Seconds from the boss's first hit to now, or to the win once it is won; 0 before a hit.
    float fightSeconds() const;
    void increaseMoveCounter();
    // On the levels whose goo are not grabbed, each stroke, hold or run is a move: one for
    // the touch that begins on this frame, however many pieces answer it.
    static void countTouchMove();
    void Restart();
    void closeLevelComplete();
    void closeLevelCompleteAndLoadDevNote();
    void GoToLevelSelectionScene() override;
    void GoToMainMenu();
    void LoadNextScene();
    void Delay();
    void clickedSkipLevelBtn();
    void skipLevel() override;
    void updateStarCount();
    eng::GameObject* FindInActiveObjectByTag(const std::string& tag) const;

    // The stars a move count earns on this level.
    int starsFor(int moves) const;
    void checkIfAnyWinChallengesCompleted();
    void checkIfSkipLevelChallengesComplete();
    void destroyAllElements();

private:
    long touchMoveFrame = -1; // the frame whose touch was last counted as a move
    std::optional<float> fightStartedAt; // the clock's time left at the boss's first hit
    // The scene's structure version when destroyAllElements last ran: a loss that many goo
    // share opens its panel once per goo, and a pass over an unchanged scene changes nothing.
    std::optional<unsigned long> elementsGoneAt;
    bool isBossLevel() const;
    void runClock();
    std::string clockText() const;
    void clockRanOut();
    // On a boss level's win panel: how long the boss lasted after its first hit.
    void showFightTime();
    void playClick();
    eng::AudioSource& addEffectSource(const std::string& clip, float volume);

    // The panels' opening steps take no time; the closing ones wait for the animation.
    void gameOverOpening();
    void winPanelOpening();
    void stopContacts();
    eng::Routine holdThenOpen(float hold, float timeScale, void (GameMaster::*opening)());
    eng::Routine gameOverClosing();
    eng::Routine winPanelThenLoad(int buildIndex);
    eng::Routine winPanelThenCredits();
    eng::Routine mainMenuRoutine();
    void skipRoutine();
};

} // namespace game
