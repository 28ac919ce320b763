#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace eng {
class Animator;
class Toggle;
} // namespace eng

namespace game {

// The main menu: keeps the mute toggles in line with the mixer, applies the stored
// volumes and quality, opens and closes its four panels, and leads to the map (or the
// tutorial), the leaderboard and the studio's social pages.
class MainMenu : public eng::Component {
public:
    static constexpr float kMuted = -80.f;
    static constexpr float kFullVolume = 0.f;
    static constexpr float kPanelSeconds = 0.3f;
    static constexpr float kInfoPanelSeconds = 0.5f;

    eng::Handle<eng::Animator> settingMenuAnimator;
    eng::Handle<eng::Animator> aboutMenuAnimator;
    eng::Handle<eng::Animator> infoMenuAnimator;
    eng::Handle<eng::Animator> achivmentsMenuAnimator;
    eng::Handle<eng::GameObject> settingsMenuUi;
    eng::Handle<eng::GameObject> aboutsMenuUi;
    eng::Handle<eng::GameObject> infoMenuUi;
    eng::Handle<eng::GameObject> achivmentsMenuUi;
    std::string audioMixer = "MainMixer";
    eng::Handle<eng::Toggle> musicToggle;
    eng::Handle<eng::Toggle> soundToggle;
    // Set just before code (not the player) flips a toggle, so its handler lets that one
    // change pass.
    bool isFromAdjustSettingsSound = false;
    bool isFromAdjustSettingsMusic = false;
    int totalStarCount = 0;

    static void describe(eng::TypeBuilder<MainMenu>& t);

    void Awake() override;
    void Start() override;

    void adjustToggles();
    void openAchivWindow();
    void closeAchivmentsWindow();
    void openSettingsWindow();
    void closeSettingsWindow();
    void openAboutWindow();
    void closeAboutWindow();
    void openInfoWindow();
    void closeInfoWindow();
    void GoToLevelSelectionScene();
    void GoToLeaderboardScene();
    void toggleMuteMusic(bool isMute);
    void toggleMuteSound(bool isMute);
    void clickedFaceBook();
    void clickedInstagram();

private:
    void updateStarCount();
    // Switches a toggle to show whether `level` is muted, guarding the change it causes.
    static void showMuted(float level, eng::Toggle* toggle, bool& guard);
    // Mutes or unmutes one mixer parameter, unless the change came from code.
    bool playerChose(bool& guard);
    void setMixer(const std::string& parameter, float level);
    void open(eng::GameObject* panel, eng::Animator* animator, float seconds);
    void close(eng::GameObject* panel, eng::Animator* animator, float seconds);
    eng::Routine opening(eng::Handle<eng::Animator> animator, float seconds);
    eng::Routine closing(eng::Handle<eng::GameObject> panel, eng::Handle<eng::Animator> animator, float seconds);
    void openSocialPage(int challenge, const std::string& linkKey);
};

} // namespace game
