#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace eng {
class Animator;
class AudioSource;
class Button;
class Toggle;
} // namespace eng

namespace game {

// The level's pause menu: slides in and then stops game time; resumes, restarts, leaves
// for the map or the main menu, and mutes music and sound effects.
class PauseMenu : public eng::Component {
public:
    eng::Handle<eng::GameObject> pauseMenuUi;
    eng::Handle<eng::Animator> moveAnimation;
    eng::Handle<eng::Button> pauseButton;
    eng::Handle<eng::Toggle> musicToggle;
    eng::Handle<eng::Toggle> soundToggle;
    std::string audioMixer = "MainMixer";
    bool isFirstSoundSet = false;
    bool isFirstMusicSet = false;
    eng::Handle<eng::AudioSource> btnSound;
    eng::Handle<eng::GameObject> TransinalAds;

    static void describe(eng::TypeBuilder<PauseMenu>& t);

    void Awake() override;
    void Start() override;

    void Pause();
    void Resume();
    void GoToMainMenu();
    void GoToLevelSelection();
    void Restart();
    void RestartHelperFunction();
    void adjustToggles();
    void toggleMuteMusic(bool isMute);
    void toggleMuteSound(bool isMute);
    eng::GameObject* FindInActiveObjectByTag(const std::string& tag) const;

private:
    void findMenuAndButton();
    void leaveFor(const std::string& scene);
    void playClick();
    void mirror(const std::string& parameter, eng::Toggle* toggle, bool& flag);
    // Mutes or unmutes one mixer parameter unless the change only mirrored the mixer.
    bool playerChose(bool& flag, bool isMute);
    eng::Routine slideIn();
    eng::Routine slideOut();

    // The slide-in that stops time when it ends; resuming cancels it.
    eng::RoutineHandle slidingIn;
};

} // namespace game
