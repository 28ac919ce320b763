#include "game/menus/MainMenu.hpp"

#include "common/ChallengeCatalogue.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/level/Data.hpp"
#include "game/menus/Decibels.hpp"

namespace game {
namespace {
// The challenges the menu itself completes.
constexpr int kLeaderboardChallenge = 1;
constexpr int kFirstSocialChallenge = 16;
constexpr int kSecondSocialChallenge = 17;
} // namespace

void MainMenu::describe(eng::TypeBuilder<MainMenu>& t) {
    t.field("settingMenuAnimator", &MainMenu::settingMenuAnimator)
        .field("aboutMenuAnimator", &MainMenu::aboutMenuAnimator)
        .field("infoMenuAnimator", &MainMenu::infoMenuAnimator)
        .field("achivmentsMenuAnimator", &MainMenu::achivmentsMenuAnimator)
        .field("settingsMenuUi", &MainMenu::settingsMenuUi)
        .field("aboutsMenuUi", &MainMenu::aboutsMenuUi)
        .field("infoMenuUi", &MainMenu::infoMenuUi)
        .field("achivmentsMenuUi", &MainMenu::achivmentsMenuUi)
        .field("audioMixer", &MainMenu::audioMixer)
        .field("musicToggle", &MainMenu::musicToggle)
        .field("soundToggle", &MainMenu::soundToggle)
        .field("totalStarCount", &MainMenu::totalStarCount)
        .operation("openAchivWindow", &MainMenu::openAchivWindow)
        .operation("closeAchivmentsWindow", &MainMenu::closeAchivmentsWindow)
        .operation("openSettingsWindow", &MainMenu::openSettingsWindow)
        .operation("closeSettingsWindow", &MainMenu::closeSettingsWindow)
        .operation("openAboutWindow", &MainMenu::openAboutWindow)
        .operation("closeAboutWindow", &MainMenu::closeAboutWindow)
        .operation("openInfoWindow", &MainMenu::openInfoWindow)
        .operation("closeInfoWindow", &MainMenu::closeInfoWindow)
        .operation("GoToLevelSelectionScene", &MainMenu::GoToLevelSelectionScene)
        .operation("GoToLeaderboardScene", &MainMenu::GoToLeaderboardScene)
        .operation("toggleMuteMusic", &MainMenu::toggleMuteMusic)
        .operation("toggleMuteSound", &MainMenu::toggleMuteSound)
        .operation("clickedFaceBook", &MainMenu::clickedFaceBook)
        .operation("clickedInstagram", &MainMenu::clickedInstagram);
}

void MainMenu::Awake() { adjustToggles(); }

void MainMenu::showMuted(float level, eng::Toggle* toggle, bool& guard) {
    if (!toggle) return;
    const bool muted = level == kMuted; // exactly the floor: -79.9 still plays
    // Setting a toggle to the value it already has runs no handler, so a guard raised here would
    // stay up and swallow the player's next tap.
    if (muted == toggle->isOn()) return;
    // A toggle only reports a real change, and the handler consumes the guard at once.
    guard = true;
    toggle->setIsOn(muted);
}

void MainMenu::adjustToggles() {
    eng::AudioMixer* mixer = eng::Audio::mixer(audioMixer);
    // Without a mixer both levels stay at full volume, so the toggles show as not muted.
    float music = kFullVolume;
    float sound = kFullVolume;
    if (mixer) mixer->getFloat("music", music);
    eng::Log::write("music: " + decibelsText(music));
    showMuted(music, musicToggle.get(), isFromAdjustSettingsMusic);
    if (mixer) mixer->getFloat("soundeffects", sound);
    eng::Log::write("sound: " + decibelsText(sound));
    showMuted(sound, soundToggle.get(), isFromAdjustSettingsSound);
}

void MainMenu::Start() {
    // These two calls leave the guards down on purpose: the handlers must treat the change as a
    // real choice, so that they set the mixer and store full volume.
    if (!Data::hasVolumeSettings()) {
        // A fresh install: both channels play. A toggle that was on unmutes through its handler.
        if (musicToggle) musicToggle->setIsOn(false);
        if (soundToggle) soundToggle->setIsOn(false);
        return;
    }
    const float music = Data::getMusicVolume(kFullVolume);
    const float sound = Data::getSoundVolume(kFullVolume);
    // The mixer is set directly because the guarded toggle changes below stop at the top of their
    // handlers and never reach it. A stored -35.5 goes in unchanged and shows as not muted; only
    // -80 shows as muted.
    setMixer("music", music);
    setMixer("soundeffects", sound);
    showMuted(music, musicToggle.get(), isFromAdjustSettingsMusic);
    showMuted(sound, soundToggle.get(), isFromAdjustSettingsSound);
    eng::QualitySettings::setLevel(Data::isReducedQuality() ? eng::QualitySettings::kReduced : eng::QualitySettings::kFull);
    updateStarCount();
}

void MainMenu::updateStarCount() {
    // The total is summed afresh from the stars of the single levels, and the saved total is
    // overwritten with it, so the two cannot drift apart.
    totalStarCount = Data::sumOfLevelStars(Data::kFirstLevel, Data::kLastLevel);
    Data::saveTotalStarsCount(totalStarCount);
}

void MainMenu::setMixer(const std::string& parameter, float level) {
    if (eng::AudioMixer* mixer = eng::Audio::mixer(audioMixer)) mixer->setFloat(parameter, level);
}

// Answers whether a toggle change came from the player, and lowers the guard if it did not. Asking
// therefore uses the guard up: each handler must ask exactly once per change.
bool MainMenu::playerChose(bool& guard) {
    if (!guard) return true;
    guard = false;
    return false;
}

// Runs on changes of the music toggle, where on means muted. Unmuting goes to 0 dB whatever the
// level was before: music at -20, muted and unmuted, comes back at 0. The level is stored at once,
// without a separate save step.
void MainMenu::toggleMuteMusic(bool isMute) {
    if (!playerChose(isFromAdjustSettingsMusic)) return;
    const float level = isMute ? kMuted : kFullVolume;
    setMixer("music", level);
    Data::SaveUserMusicData(level);
}

void MainMenu::toggleMuteSound(bool isMute) {
    if (!playerChose(isFromAdjustSettingsSound)) return;
    const float level = isMute ? kMuted : kFullVolume;
    setMixer("soundeffects", level);
    Data::SaveUserSoundData(level);
}

// The panel is made active before its animation is triggered. Closing runs the other way round:
// trigger, wait, and only then hide, so the closing animation has time to be seen.
void MainMenu::open(eng::GameObject* panel, eng::Animator* animator, float seconds) {
    if (panel) panel->setActive(true);
    startRoutine(opening(animator, seconds));
}

void MainMenu::close(eng::GameObject* panel, eng::Animator* animator, float seconds) {
    startRoutine(closing(panel, animator, seconds));
}

eng::Routine MainMenu::opening(eng::Handle<eng::Animator> animator, float seconds) {
    if (animator) animator->setTrigger("start");
    co_await eng::seconds(seconds);
}

// Not cancelled by a later opening: the panel goes when the wait ends.
eng::Routine MainMenu::closing(eng::Handle<eng::GameObject> panel, eng::Handle<eng::Animator> animator, float seconds) {
    if (animator) animator->setTrigger("end");
    co_await eng::seconds(seconds);
    // The panel is held by handle and tested again here, since it may have gone during the wait.
    if (panel) panel->setActive(false);
}

void MainMenu::openAchivWindow() { open(achivmentsMenuUi.get(), achivmentsMenuAnimator.get(), kPanelSeconds); }
void MainMenu::closeAchivmentsWindow() { close(achivmentsMenuUi.get(), achivmentsMenuAnimator.get(), kPanelSeconds); }
void MainMenu::openSettingsWindow() { open(settingsMenuUi.get(), settingMenuAnimator.get(), kPanelSeconds); }
void MainMenu::closeSettingsWindow() { close(settingsMenuUi.get(), settingMenuAnimator.get(), kPanelSeconds); }
void MainMenu::openAboutWindow() { open(aboutsMenuUi.get(), aboutMenuAnimator.get(), kPanelSeconds); }
void MainMenu::closeAboutWindow() { close(aboutsMenuUi.get(), aboutMenuAnimator.get(), kPanelSeconds); }
// The info panel waits 0.5 s, the other three 0.3 s.
void MainMenu::openInfoWindow() { open(infoMenuUi.get(), infoMenuAnimator.get(), kInfoPanelSeconds); }
void MainMenu::closeInfoWindow() { close(infoMenuUi.get(), infoMenuAnimator.get(), kInfoPanelSeconds); }

void MainMenu::GoToLevelSelectionScene() {
    // Until the tutorial has been done, this button leads there instead of to the map.
    eng::SceneManager::loadScene(Data::didTutorial() ? "LevelSelector" : "tutorialLevel");
}

void MainMenu::GoToLeaderboardScene() {
    Data::saveChallengeStatus(kLeaderboardChallenge, common::ChallengeStatus::achieved);
    eng::SceneManager::loadScene("LeaderBoard");
}

void MainMenu::openSocialPage(int challenge, const std::string& linkKey) {
    Data::saveChallengeStatus(challenge, common::ChallengeStatus::achieved);
    const std::string url = eng::Settings::current().text(linkKey);
    if (!url.empty()) eng::Services::theLinks().open(url);
}

void MainMenu::clickedFaceBook() { openSocialPage(kFirstSocialChallenge, "socialUrl1"); }

void MainMenu::clickedInstagram() { openSocialPage(kSecondSocialChallenge, "socialUrl2"); }

} // namespace game
