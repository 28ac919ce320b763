// The settings panel: volumes heard at once and stored on saving, quality and vibration,
// and closing without saving putting everything back.
#include "game/MenuFixture.hpp"

#include "engine/ui/Slider.hpp"
#include "game/level/Data.hpp"
#include "game/menus/OptionsControl.hpp"

using Key = game::Data::Key;

namespace {
constexpr const char* kPanel = "Canvas/SettingsPanel";
constexpr const char* kMusicSlider = "Canvas/SettingsPanel/Card/MusicRow/Slider";
constexpr const char* kSoundSlider = "Canvas/SettingsPanel/Card/SoundRow/Slider";
constexpr const char* kQuality = "Canvas/SettingsPanel/Card/QualityRow/Check";
constexpr const char* kVibration = "Canvas/SettingsPanel/Card/VibrationRow/Check";
constexpr const char* kMotion = "Canvas/SettingsPanel/Card/MotionRow/Check";
constexpr const char* kSave = "Canvas/SettingsPanel/Card/SaveButton";
constexpr const char* kClose = "Canvas/SettingsPanel/Card/CloseButton";

class SettingsPanel : public MenuScene {
protected:
    // The entries go in with the start of the menu, so its scripts read them as a returning
    // player's settings, and the panel opens only after that. Without entries no setting is
    // stored, which is the fresh-install case.
    void openSettings(const std::vector<eng::StoreEntry>& seeded = {}) {
        start(seeded);
        openWith("Canvas/Menu/Buttons/SettingsButton");
    }
    eng::Slider& slider(const char* path) { return component<eng::Slider>(path); }
    // Presses the slider where it shows `decibels`, as a finger would.
    void touchSlider(const char* path, float decibels) {
        // The rectangle is read at the moment of the tap, so the panel has to be open before this
        // is called.
        const eng::ScreenRect r = component<eng::RectTransform>(path).screenRect();
        // Turns the range of -80 to 0 dB into a share of the slider's width: -30 gives 50 / 80 =
        // 0.625, -80 gives the left edge and 0 the right edge. Nothing is clamped, so a level
        // outside the range would tap beside the slider.
        const float share = (decibels + 80.f) / 80.f;
        h->tapScreen({r.x + r.w * share, r.y + r.h * 0.5f});
    }
    game::OptionsControl& options() { return component<game::OptionsControl>(kPanel); }
};
} // namespace

TEST_F(SettingsPanel, AFreshInstallShowsFullVolumesFullQualityAndVibrationOn) {
    openSettings();
    // 0 dB is the top of the range, so full volume reads as zero here.
    EXPECT_EQ(slider(kMusicSlider).value(), 0.f);
    EXPECT_EQ(slider(kSoundSlider).value(), 0.f);
    // This check is on when quality is reduced, so off means full quality.
    EXPECT_FALSE(toggle(kQuality).isOn());
    EXPECT_TRUE(toggle(kVibration).isOn());
    EXPECT_TRUE(options().isVibrationOn);
}

TEST_F(SettingsPanel, ThePanelShowsTheStoredSettings) {
    // All four values differ from what a fresh install shows, and the two volumes differ from each
    // other, so ignored or swapped keys are noticed.
    openSettings({{Key::music, -35.f}, {Key::sound, -12.5f}, {Key::isReducedQuality, 1}, {Key::isVibrationOn, 0}});
    EXPECT_EQ(slider(kMusicSlider).value(), -35.f);
    EXPECT_EQ(slider(kSoundSlider).value(), -12.5f);
    EXPECT_TRUE(toggle(kQuality).isOn());
    EXPECT_FALSE(toggle(kVibration).isOn());
    EXPECT_EQ(level("music"), -35.f);
    EXPECT_EQ(level("soundeffects"), -12.5f);
    // Level 2 is the reduced quality; the unreduced one is level 5, as the closing test below
    // expects.
    EXPECT_EQ(eng::QualitySettings::level(), 2);
}

TEST_F(SettingsPanel, ASliderIsHeardAtOnceForgottenWhenClosedWithoutSavingAndKeptWhenSaved) {
    openSettings();
    touchSlider(kMusicSlider, -30.f);
    // A tap goes through screen coordinates and may land slightly off. Half a decibel is 1/160 of
    // the slider's width.
    EXPECT_NEAR(slider(kMusicSlider).value(), -30.f, 0.5f);
    // Compared with the slider's own value and not with -30, so the two must agree exactly however
    // the tap was rounded.
    EXPECT_EQ(level("music"), slider(kMusicSlider).value());
    EXPECT_TRUE(h->logContains("Vol -3"));
    clickOrFail(kClose);
    EXPECT_EQ(slider(kMusicSlider).value(), 0.f);
    EXPECT_EQ(level("music"), 0.f);
    // The key has to be absent, not merely 0: closing must write nothing.
    EXPECT_FALSE(h->store().hasKey(Key::music));

    h->runSeconds(0.5f);
    openWith("Canvas/Menu/Buttons/SettingsButton");
    touchSlider(kMusicSlider, -30.f);
    clickOrFail(kSave);
    // The fallback of 1 lies outside -80 to 0, so a key that was never stored cannot pass for a
    // saved level.
    EXPECT_NEAR(h->store().getFloat(Key::music, 1.f), -30.f, 0.5f);
}

TEST_F(SettingsPanel, SavingStoresTheSliderLevel) {
    openSettings({{Key::music, -10.f}});
    // Set directly instead of by touch, the value is exactly -30 and can be compared without a
    // tolerance.
    slider(kMusicSlider).setValue(-30.f);
    EXPECT_EQ(level("music"), -30.f);
    clickOrFail(kSave);
    EXPECT_EQ(h->store().getFloat(Key::music, 1.f), -30.f);
    // Saving writes all four settings, including the three left alone. The fallbacks 1 and -1 are
    // values no setting takes, so a missing key shows up.
    EXPECT_EQ(h->store().getFloat(Key::sound, 1.f), 0.f);
    EXPECT_EQ(h->store().getInt(Key::isReducedQuality, -1), 0);
    EXPECT_EQ(h->store().getInt(Key::isVibrationOn, -1), 1);
}

TEST_F(SettingsPanel, ClosingWithoutSavingReturnsToTheStoredLevelNotToFull) {
    // Neither stored level is 0, so going back to the stored values can be told apart from falling
    // back to full volume.
    openSettings({{Key::music, -10.f}, {Key::sound, -20.f}});
    slider(kMusicSlider).setValue(-30.f);
    slider(kSoundSlider).setValue(-70.f);
    clickOrFail(kClose);
    EXPECT_EQ(level("music"), -10.f);
    EXPECT_EQ(level("soundeffects"), -20.f);
    // The component's own copy of the level has to go back as well, not just what is heard.
    EXPECT_EQ(options().musicVol, -10.f);
}

TEST_F(SettingsPanel, ReducedQualityTakesEffectAtOnceAndIsUndoneByClosing) {
    openSettings();
    clickOrFail(kQuality);
    EXPECT_EQ(eng::QualitySettings::level(), 2);
    EXPECT_TRUE(h->logContains("LOW"));
    clickOrFail(kClose);
    EXPECT_FALSE(toggle(kQuality).isOn());
    EXPECT_EQ(eng::QualitySettings::level(), 5);
    EXPECT_TRUE(h->logContains("HIGH"));
    EXPECT_FALSE(h->store().hasKey(Key::isReducedQuality));
}

TEST_F(SettingsPanel, VibrationNeverStoredStaysOnWhenClosing) {
    openSettings();
    clickOrFail(kClose);
    // There is no stored value to return to, so closing has to fall back to on. Reading the
    // missing key as 0 would switch vibration off.
    EXPECT_TRUE(toggle(kVibration).isOn());
    EXPECT_TRUE(options().isVibrationOn);
}

TEST_F(SettingsPanel, SwitchedOffVibrationIsStoredOnSaving) {
    openSettings();
    clickOrFail(kVibration);
    EXPECT_FALSE(options().isVibrationOn);
    clickOrFail(kSave);
    // The fallback of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(h->store().getInt(Key::isVibrationOn, -1), 0);
}

TEST_F(SettingsPanel, ReduceMotionIsStoredOnSavingAndForgottenWhenClosedWithoutSaving) {
    openSettings();
    EXPECT_FALSE(toggle(kMotion).isOn()) << "motion is full on a fresh install";
    clickOrFail(kMotion);
    EXPECT_TRUE(options().isMotionReduced);
    clickOrFail(kClose);
    EXPECT_FALSE(toggle(kMotion).isOn());
    EXPECT_EQ(h->store().getInt(Key::reduceMotion, -1), -1) << "closing stores nothing";

    openSettings();
    clickOrFail(kMotion);
    clickOrFail(kSave);
    EXPECT_EQ(h->store().getInt(Key::reduceMotion, -1), 1);
    EXPECT_TRUE(game::Data::isMotionReduced());
    h->load("MainMenu");
    h->step();
    openWith("Canvas/Menu/Buttons/SettingsButton");
    EXPECT_TRUE(toggle(kMotion).isOn()) << "the panel shows the stored choice";
}

TEST_F(SettingsPanel, AMusicSliderSavedAtTheFloorShowsTheMuteToggleOnNextTime) {
    openSettings();
    touchSlider(kMusicSlider, -80.f);
    // What follows depends on the slider sitting exactly at the floor, so the test stops here if
    // the tap missed it.
    ASSERT_EQ(slider(kMusicSlider).value(), -80.f);
    clickOrFail(kSave);
    // Loading the menu again makes it set its toggles from the saved values, and the step gives
    // its scripts a frame to do so.
    h->load("MainMenu");
    h->step();
    // On means muted. The sound level was saved too, at 0, and must leave its own toggle off.
    EXPECT_TRUE(toggle(kMusicToggle).isOn());
    EXPECT_FALSE(toggle(kSoundToggle).isOn());
}

TEST_F(SettingsPanel, AdjustingTheSlidersCopiesTheMixer) {
    openSettings();
    // These levels are set behind the sliders' backs and no frame runs in between, so the sliders
    // can only get them through the call below.
    mixer().setFloat("music", -44.f);
    mixer().setFloat("soundeffects", -7.f);
    options().adjustSliders();
    EXPECT_EQ(slider(kMusicSlider).value(), -44.f);
    EXPECT_EQ(slider(kSoundSlider).value(), -7.f);
}

TEST_F(SettingsPanel, ReopenedSlidersShowWhatTheMuteTogglesDidMeanwhile) {
    openSettings();
    clickOrFail(kClose);
    h->runSeconds(0.5f);
    clickOrFail(kMusicToggle);
    openWith("Canvas/Menu/Buttons/SettingsButton");
    // The music was muted from the menu while the panel was closed, so the slider has to pick up
    // the new level on reopening. Had it stayed at 0, saving would bring the music back.
    EXPECT_EQ(slider(kMusicSlider).value(), -80.f);
    clickOrFail(kSave);
    EXPECT_EQ(h->store().getFloat(Key::music, 1.f), -80.f) << "saving keeps the music muted";
}
