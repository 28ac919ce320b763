#include "engine/runtime/Engine.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioComponents.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/NullAudioDevice.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/scene_io/ObjectWriter.hpp"
#include "engine/store/MemoryStore.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

std::string fixtures() { return std::string(PLINKORA_TESTS_DIR) + "/engine/fixtures"; }

// The scene audio_sources: "Music" (menuMusic, looping, playing on awake through
// MainMixer/music at volume 0.5) and "Click" (btn1, silent until played, through the main
// mixer's soundeffects at volume 0.8). Clips and the mixer are the game's own.
class AudioTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        eng::registerAudioComponents();
        eng::Time::reset();
        eng::Log::clear();
        eng::Log::setQuiet(true);
        eng::Audio::reset();
        engine = std::make_unique<eng::Engine>(eng::AssetLocator(fixtures(), PLINKORA_GENERATED),
                                               eng::BuildSettings({"audio_sources"}),
                                               eng::Services::doubles(std::make_unique<eng::MemoryStore>()));
        // This has to come after the engine is built and before start(), because Music plays on
        // awake and needs its clip and mixer by then.
        eng::Audio::setAssets(&media); // the game's own clips and mixer, not the fixtures'

        engine->start("audio_sources");
        music = engine->activeScene().find("Music")->getComponent<eng::AudioSource>();
        click = engine->activeScene().find("Click")->getComponent<eng::AudioSource>();
        mixer = eng::Audio::mixer("MainMixer");
        device = dynamic_cast<eng::NullAudioDevice*>(&eng::Audio::device());
        // A fatal failure in SetUp keeps the test body from running, so tests can use both
        // pointers unchecked.
        ASSERT_NE(mixer, nullptr);
        ASSERT_NE(device, nullptr);
    }
    void TearDown() override {
        // The engine goes first, while the audio state that its sources use still exists.
        engine.reset();
        eng::Audio::reset();
        eng::Audio::setAssets(nullptr);
    }

    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine->frame(dt);
    }
    // The device's gain for the voice playing that clip, or -1 when none plays it.
    float gainOf(const std::string& clip) const {
        for (const auto& v : device->playing())
            if (v.clip == clip) return v.gain;
        return -1.f;
    }

    eng::AssetLocator media{PLINKORA_ASSETS, PLINKORA_GENERATED};
    std::unique_ptr<eng::Engine> engine;
    eng::AudioSource* music = nullptr;
    eng::AudioSource* click = nullptr;
    eng::AudioMixer* mixer = nullptr;
    eng::NullAudioDevice* device = nullptr;
};

TEST_F(AudioTest, MainMixerHasTheGameGroupsAndParameters) {
    auto effects = mixer->findMatchingGroups("soundeffects");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->path, "Master/soundeffects");
    EXPECT_EQ(effects[0]->reference(), "MainMixer/soundeffects");
    // The search looks at whole paths, so "Master" finds the top group and the two below it.
    EXPECT_EQ(mixer->findMatchingGroups("Master").size(), 3u);
    // Starts at 1 so that reading 0 proves getFloat() wrote the value.
    float level = 1.f;
    EXPECT_TRUE(mixer->getFloat("music", level));
    EXPECT_EQ(level, 0.f);
    EXPECT_FALSE(mixer->getFloat("Master", level)) << "only music and soundeffects are exposed";
    EXPECT_FALSE(mixer->setFloat("volume", -10.f));
}

TEST_F(AudioTest, MixerDecibelsReachAPlayingSourcesGain) {
    struct Case {
        float decibels;
        float gain;
    };
    // The gain is 10^(dB/20): -20 dB gives 0.1, and times the volume of 0.8 that is 0.08. At -80
    // dB and below it is exactly 0, where the formula would still give 0.0001. The tolerance is
    // tight enough to tell the two apart.
    for (Case c : {Case{-80.f, 0.f}, Case{-100.f, 0.f}, Case{0.f, 1.f}, Case{-20.f, 0.1f}, Case{-6.f, 0.501187f}}) {
        ASSERT_TRUE(mixer->setFloat("soundeffects", c.decibels));
        click->play();
        frames(1);
        EXPECT_NEAR(gainOf("btn1"), 0.8f * c.gain, 1e-5f) << c.decibels << " dB";
        EXPECT_NEAR(click->effectiveGain(), 0.8f * c.gain, 1e-5f) << c.decibels << " dB";
    }
    EXPECT_NEAR(gainOf("menuMusic"), 0.5f, 1e-5f) << "the music group has its own parameter";
}

TEST_F(AudioTest, MixerAndVolumeChangesApplyToASourceAlreadyPlaying) {
    click->play();
    frames(1);
    EXPECT_NEAR(gainOf("btn1"), 0.8f, 1e-5f);
    mixer->setFloat("soundeffects", -20.f);
    // The source isn't played again: the running voice takes up the new level with the next frame.
    frames(1);
    EXPECT_NEAR(gainOf("btn1"), 0.08f, 1e-5f);
    mixer->setFloat("music", -80.f);
    frames(1);
    EXPECT_EQ(gainOf("menuMusic"), 0.f) << "muted, and still playing";
    mixer->setFloat("music", 0.f);
    music->volume = 0.25f;
    frames(1);
    EXPECT_NEAR(gainOf("menuMusic"), 0.25f, 1e-5f);
}

TEST_F(AudioTest, NullDeviceEndsAOneShotAfterItsLengthEvenWhilePaused) {
    const eng::AudioClip* btn1 = eng::Audio::clip("btn1");
    ASSERT_NE(btn1, nullptr);
    // The synthesiser writes 16-bit mono at 44.1 kHz behind a 44-byte header.
    auto bytes = std::filesystem::file_size(btn1->path());
    // Two bytes make a sample, so a file of 88,244 bytes would last exactly one second.
    EXPECT_FLOAT_EQ(btn1->duration(), static_cast<float>((bytes - 44) / 2) / 44100.f);

    // With game time stopped, only real frame time can bring the clip to its end.
    eng::Time::setTimeScale(0.f);
    click->play();
    // The whole frames that fit into the clip. For 0.11 s that is 6: after 5 frames it still
    // plays, and after 7, at about 0.117 s, it is over.
    int lasting = static_cast<int>(std::floor(btn1->duration() / kFrame));
    frames(lasting - 1);
    EXPECT_TRUE(click->isPlaying());
    EXPECT_EQ(eng::ObjectWriter::fields(*click)["isPlaying"], true) << "the dump sees it play";
    frames(2);
    EXPECT_FALSE(click->isPlaying());
    EXPECT_EQ(eng::ObjectWriter::fields(*click)["isPlaying"], false);
}

TEST_F(AudioTest, LoopingSourcePlaysOnPastItsLengthAndStopsWhenDisabled) {
    const eng::AudioClip* song = eng::Audio::clip("menuMusic");
    ASSERT_NE(song, nullptr);
    EXPECT_TRUE(music->isPlaying()) << "it plays on awake";
    // Long frames get through the song quickly, and the two extra ones carry it past the end: 10 s
    // would take 42 frames, or 10.5 s.
    frames(static_cast<int>(song->duration() / 0.25f) + 2, 0.25f);
    EXPECT_TRUE(music->isPlaying());
    // Disabling takes effect at once: the voice has left the device before another frame runs.
    music->setEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(gainOf("menuMusic"), -1.f);
    music->setEnabled(true);
    EXPECT_TRUE(music->isPlaying()) << "enabled again, it starts again";
}

} // namespace
