// The main menu played through the headless harness, for the menu and challenge tests.
#pragma once
#include "support/Harness.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class MenuScene : public ::testing::Test {
protected:
    // A quality level the menu never sets, to tell "left alone" from "set".
    static constexpr int kUntouchedQuality = 3;
    static constexpr const char* kMusicToggle = "Canvas/Menu/MusicToggle";
    static constexpr const char* kSoundToggle = "Canvas/Menu/SoundToggle";
    static constexpr const char* kAchievements = "Canvas/AchievementsPanel";
    static constexpr const char* kTokens = "Canvas/AchievementsPanel/Card/Tokens/Content";
    static constexpr const char* kInfoText = "Canvas/AchievementsPanel/Card/Info/text";
    static constexpr const char* kInfoProgress = "Canvas/AchievementsPanel/Card/Info/progtext";

    // A fresh game on a store seeded with `seeded`, in the main menu after its first frame.
    void start(const std::vector<eng::StoreEntry>& seeded = {}) {
        prepare(seeded);
        h->load("MainMenu");
        h->step();
    }
    // A fresh game that has not loaded a scene yet.
    void prepare(const std::vector<eng::StoreEntry>& seeded = {}) {
        h.reset(); // one game at a time
        eng::QualitySettings::setLevel(kUntouchedQuality);
        h = std::make_unique<Harness>(seeded);
    }

    eng::AudioMixer& mixer() { return *eng::Audio::mixer("MainMixer"); }
    float level(const std::string& parameter) {
        float value = 1.f;
        mixer().getFloat(parameter, value);
        return value;
    }
    template <class T>
    T& component(const std::string& path) {
        eng::GameObject* object = h->find(path);
        if (!object) throw std::runtime_error("no object " + path);
        T* found = object->getComponent<T>();
        if (!found) throw std::runtime_error("no such component on " + path);
        return *found;
    }
    eng::Toggle& toggle(const std::string& path) { return component<eng::Toggle>(path); }
    bool shown(const std::string& path) { return h->find(path) && h->find(path)->activeInHierarchy(); }
    void clickOrFail(const std::string& path) { ASSERT_TRUE(h->click(path)) << path << " is not on screen"; }
    // Opens a panel with its button and waits until it has finished popping up.
    void openWith(const std::string& button) {
        clickOrFail(button);
        h->runSeconds(0.6f);
    }
    void openAchievements() { openWith("Canvas/Menu/Buttons/AchievementsButton"); }
    std::string token(int id) { return std::string(kTokens) + "/Token" + std::to_string(id); }
    // Scrolls the challenge list so that a token is inside its window.
    void scrollTo(int id) {
        const eng::ScreenRect window = component<eng::RectTransform>("Canvas/AchievementsPanel/Card/Tokens").screenRect();
        for (int tries = 0; tries < 6; ++tries) {
            const eng::ScreenRect r = component<eng::RectTransform>(token(id)).screenRect();
            if (r.y >= window.y && r.y + r.h <= window.y + window.h) return;
            const float by = r.y < window.y ? window.h * 0.5f : -window.h * 0.5f;
            const eng::Vec2 from = window.center();
            h->dragScreen(from, {from.x, from.y + by}, 12);
            h->runSeconds(1.f);
        }
    }
    // Taps a challenge token as the player would, scrolling to it first.
    void tapToken(int id) {
        scrollTo(id);
        clickOrFail(token(id));
    }
    bool started(const std::string& scene) { return h->scene().name() == scene || h->logContains("scene " + scene); }

    std::unique_ptr<Harness> h;
};
