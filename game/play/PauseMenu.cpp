#include "game/play/PauseMenu.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/ads/RestartPacing.hpp"
#include "game/level/Data.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameSounds.hpp"

namespace game {
namespace {
constexpr float kMuted = -80.f;
constexpr float kFull = 0.f;
constexpr float kSlideSeconds = 0.3f;
} // namespace

void PauseMenu::describe(eng::TypeBuilder<PauseMenu>& t) {
    t.field("moveAnimation", &PauseMenu::moveAnimation)
        .field("musicToggle", &PauseMenu::musicToggle)
        .field("soundToggle", &PauseMenu::soundToggle)
        .field("audioMixer", &PauseMenu::audioMixer)
        .operation("Pause", &PauseMenu::Pause)
        .operation("Resume", &PauseMenu::Resume)
        .operation("GoToMainMenu", &PauseMenu::GoToMainMenu)
        .operation("GoToLevelSelection", &PauseMenu::GoToLevelSelection)
        .operation("Restart", &PauseMenu::Restart)
        .operation("RestartHelperFunction", &PauseMenu::RestartHelperFunction)
        .operation("adjustToggles", &PauseMenu::adjustToggles)
        .operation("toggleMuteMusic", &PauseMenu::toggleMuteMusic)
        .operation("toggleMuteSound", &PauseMenu::toggleMuteSound);
}

eng::GameObject* PauseMenu::FindInActiveObjectByTag(const std::string& tag) const {
    return eng::SceneManager::activeScene().findWithTagIncludingInactive(tag);
}

void PauseMenu::findMenuAndButton() {
    pauseMenuUi = FindInActiveObjectByTag("PauseMenu");
    if (eng::GameObject* button = FindInActiveObjectByTag("PauseButton")) pauseButton = button->getComponent<eng::Button>();
}

void PauseMenu::Awake() { findMenuAndButton(); }

void PauseMenu::Start() {
    TransinalAds = eng::SceneManager::find("TransitionAd");
    adjustToggles();
    findMenuAndButton();
    btnSound = &GameSounds::addEffectSource(gameObject(), "btn3");
}

void PauseMenu::playClick() {
    if (btnSound) btnSound->play();
}

void PauseMenu::Pause() {
    if (LevelState::current().gameIsOver) return;
    LevelState::current().gameIsPaused = true;
    eng::Log::write("Pause");
    if (pauseMenuUi) pauseMenuUi->setActive(true);
    if (pauseButton) pauseButton->interactable = false;
    stopRoutine(slidingIn);
    slidingIn = startRoutine(slideIn());
}

eng::Routine PauseMenu::slideIn() {
    if (moveAnimation) moveAnimation->setTrigger("startMenuAnimation");
    // Game time keeps its scale until the wait is over; stopping it belongs to the end of the
    // slide-in.
    co_await eng::seconds(kSlideSeconds);
    eng::Time::setTimeScale(0.f);
}

void PauseMenu::Resume() {
    if (!LevelState::current().gameIsPaused) return;
    // A resume during the slide-in (also the one a win makes) must not be undone by it.
    stopRoutine(slidingIn);
    eng::Time::setTimeScale(1.f);
    playClick();
    LevelState::current().gameIsPaused = false;
    startRoutine(slideOut());
}

eng::Routine PauseMenu::slideOut() {
    if (moveAnimation) moveAnimation->setTrigger("endMenuAnimation");
    co_await eng::seconds(kSlideSeconds);
    if (pauseMenuUi) pauseMenuUi->setActive(false);
    if (pauseButton) pauseButton->interactable = true;
}

void PauseMenu::leaveFor(const std::string& scene) {
    LevelState::current().gameIsPaused = false;
    eng::Time::setTimeScale(1.f);
    playClick();
    eng::SceneManager::loadScene(scene);
}

void PauseMenu::GoToMainMenu() { leaveFor("MainMenu"); }

void PauseMenu::GoToLevelSelection() { leaveFor("LevelSelector"); }

void PauseMenu::Restart() {
    LevelState::current().gameIsPaused = false;
    eng::Time::setTimeScale(1.f);
    playClick();
    RestartPacing::run(RestartPacing::Threshold::MoreThanStored, TransinalAds.get());
    invoke(0.05f, [this] { RestartHelperFunction(); });
}

void PauseMenu::RestartHelperFunction() { eng::SceneManager::loadScene(eng::SceneManager::activeScene().buildIndex()); }

void PauseMenu::mirror(const std::string& parameter, eng::Toggle* toggle, bool& flag) {
    eng::AudioMixer* mixer = eng::Audio::mixer(audioMixer);
    float level = kFull;
    // Without a mixer, a toggle or a readable parameter there is nothing to mirror, and the toggle
    // keeps its state.
    if (!mixer || !toggle || !mixer->getFloat(parameter, level)) return;
    // A toggle that is on means muted. The comparison is exact: -80 reads as muted, -79 does not.
    const bool muted = level == kMuted;
    // Returning before the flag is raised matters: with no change to report, a raised flag would
    // linger and swallow the player's next press.
    if (muted == toggle->isOn()) return;
    // Raised before setIsOn, so a mute handler run by that change already finds it and neither
    // writes the mixer nor saves.
    flag = true;
    toggle->setIsOn(muted);
}

void PauseMenu::adjustToggles() {
    mirror("music", musicToggle.get(), isFirstMusicSet);
    mirror("soundeffects", soundToggle.get(), isFirstSoundSet);
}

bool PauseMenu::playerChose(bool& flag, bool isMute) {
    eng::Log::write(std::string("isMute:") + (isMute ? "True" : "False"));
    // The flag excuses one change only. It is cleared here, so the next call counts as the
    // player's own choice.
    if (!flag) return true;
    flag = false;
    return false;
}

void PauseMenu::toggleMuteMusic(bool isMute) {
    if (!playerChose(isFirstMusicSet, isMute)) return;
    const float level = isMute ? kMuted : kFull;
    if (eng::AudioMixer* mixer = eng::Audio::mixer(audioMixer)) mixer->setFloat("music", level);
    // Saved even when no mixer was found, so the choice is kept; the stored value is the level
    // itself, -80 or 0.
    Data::SaveUserMusicData(level);
}

void PauseMenu::toggleMuteSound(bool isMute) {
    if (!playerChose(isFirstSoundSet, isMute)) return;
    const float level = isMute ? kMuted : kFull;
    if (eng::AudioMixer* mixer = eng::Audio::mixer(audioMixer)) mixer->setFloat("soundeffects", level);
    Data::SaveUserSoundData(level);
}

} // namespace game
