#include "game/menus/OptionsControl.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/level/Data.hpp"
#include "game/menus/Decibels.hpp"

namespace game {

void OptionsControl::describe(eng::TypeBuilder<OptionsControl>& t) {
    t.field("audioMixer", &OptionsControl::audioMixer)
        .field("graphicToggle", &OptionsControl::graphicToggle)
        .field("vibrationToggle", &OptionsControl::vibrationToggle)
        .field("motionToggle", &OptionsControl::motionToggle)
        .field("musicSlider", &OptionsControl::musicSlider)
        .field("soundSlider", &OptionsControl::soundSlider)
        .field("isReduced", &OptionsControl::isReduced)
        .field("isVibrationOn", &OptionsControl::isVibrationOn)
        .field("isMotionReduced", &OptionsControl::isMotionReduced)
        .field("soundVol", &OptionsControl::soundVol)
        .field("musicVol", &OptionsControl::musicVol)
        .operation("SetMusicVolume", &OptionsControl::SetMusicVolume)
        .operation("SetSoundVolume", &OptionsControl::SetSoundVolume)
        .operation("ToggleQuality", &OptionsControl::ToggleQuality)
        .operation("ToggleVibration", &OptionsControl::ToggleVibration)
        .operation("ToggleReduceMotion", &OptionsControl::ToggleReduceMotion)
        .operation("SaveSettings", &OptionsControl::SaveSettings)
        .operation("closeWithoutSaving", &OptionsControl::closeWithoutSaving)
        .operation("adjustSliders", &OptionsControl::adjustSliders);
}

bool OptionsControl::storedReducedQuality() { return Data::isReducedQuality(); }

bool OptionsControl::storedVibration() { return Data::isVibrationOn(); }

// The panel's first showing: the stored settings onto the panel, the controls and the mixer.
// Setting a control runs its handler when its value changes.
void OptionsControl::Start() {
    musicVol = Data::getMusicVolume(0.f);
    soundVol = Data::getSoundVolume(0.f);
    isReduced = storedReducedQuality();
    isVibrationOn = storedVibration();
    isMotionReduced = Data::isReduceMotionOn();
    if (graphicToggle) graphicToggle->setIsOn(isReduced);
    if (vibrationToggle) vibrationToggle->setIsOn(isVibrationOn);
    if (motionToggle) motionToggle->setIsOn(isMotionReduced);
    if (musicSlider) musicSlider->setValue(musicVol);
    if (soundSlider) soundSlider->setValue(soundVol);
    setMixer("soundeffects", soundVol);
    setMixer("music", musicVol);
}

void OptionsControl::setMixer(const std::string& parameter, float volume) {
    if (eng::AudioMixer* mixer = eng::Audio::mixer(audioMixer)) mixer->setFloat(parameter, volume);
}

// The level is heard at once but kept only in the field, so it is lost unless SaveSettings
// follows.
void OptionsControl::SetMusicVolume(float volume) {
    musicVol = volume;
    setMixer("music", volume);
    eng::Log::write("Vol " + decibelsText(volume));
}

void OptionsControl::SetSoundVolume(float volume) {
    soundVol = volume;
    setMixer("soundeffects", volume);
    eng::Log::write("Vol " + decibelsText(volume));
}

void OptionsControl::ToggleQuality(bool isReducedQuality) {
    isReduced = isReducedQuality;
    eng::QualitySettings::setLevel(isReduced ? eng::QualitySettings::kReduced : eng::QualitySettings::kFull);
    eng::Log::write(isReduced ? "LOW" : "HIGH");
}

// Nothing is applied here; the choice waits in the field for SaveSettings.
void OptionsControl::ToggleVibration(bool isVibrationOnFromFunc) { isVibrationOn = isVibrationOnFromFunc; }

void OptionsControl::ToggleReduceMotion(bool reduce) { isMotionReduced = reduce; }

void OptionsControl::SaveSettings() {
    Data::SaveUserSettingsData(musicVol, soundVol, isReduced, isVibrationOn);
    Data::saveReduceMotion(isMotionReduced);
}

// Through the controls' handlers this also restores the mixer, the quality and the fields.
void OptionsControl::closeWithoutSaving() {
    if (musicSlider) musicSlider->setValue(Data::getMusicVolume(0.f));
    if (soundSlider) soundSlider->setValue(Data::getSoundVolume(0.f));
    if (graphicToggle) graphicToggle->setIsOn(storedReducedQuality());
    if (vibrationToggle) vibrationToggle->setIsOn(storedVibration());
    if (motionToggle) motionToggle->setIsOn(Data::isReduceMotionOn());
}

// Moves the sliders to the mixer's present levels, which may have been changed from outside this
// panel, for example by the main menu's mute toggles.
void OptionsControl::adjustSliders() {
    eng::AudioMixer* mixer = eng::Audio::mixer(audioMixer);
    float level = 0.f;
    // Both reads share one variable, so a slider is moved only if its own read succeeded;
    // otherwise the sound slider could take the music level.
    if (mixer && musicSlider && mixer->getFloat("music", level)) musicSlider->setValue(level);
    if (mixer && soundSlider && mixer->getFloat("soundeffects", level)) soundSlider->setValue(level);
}

} // namespace game
