#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace eng {
class Slider;
class Toggle;
} // namespace eng

namespace game {

// The settings panel: music and sound volume, reduced quality, vibration and reduced motion. Changes are
// heard and seen at once and stored only on saving; closing without saving puts the
// controls (and through them the mixer and the quality) back to the stored settings.
class OptionsControl : public eng::Component {
public:
    std::string audioMixer = "MainMixer";
    eng::Handle<eng::Toggle> graphicToggle;   // on: reduced quality
    eng::Handle<eng::Toggle> vibrationToggle; // on: vibration on
    eng::Handle<eng::Toggle> motionToggle;    // on: no shakes and no flashes
    eng::Handle<eng::Slider> musicSlider;     // decibels, given to the mixer unchanged
    eng::Handle<eng::Slider> soundSlider;
    bool isReduced = false;
    bool isVibrationOn = true;
    bool isMotionReduced = false;
    float soundVol = 0.f;
    float musicVol = 0.f;

    static void describe(eng::TypeBuilder<OptionsControl>& t);

    void Start() override;

    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void ToggleQuality(bool isReducedQuality);
    void ToggleVibration(bool isVibrationOnFromFunc);
    void ToggleReduceMotion(bool reduce);
    void SaveSettings();
    void closeWithoutSaving();
    void adjustSliders();

private:
    void setMixer(const std::string& parameter, float volume);
    static bool storedReducedQuality();
    static bool storedVibration();
};

} // namespace game
