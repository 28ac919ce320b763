#pragma once
// The level map opened through the real scene "LevelSelector", with helpers that read it
// the way a player sees it: markers, star displays, the page strip and its cover.
#include "engine/core/GameObject.hpp"
#include "support/AssetsWithoutScene.hpp"
#include "support/Harness.hpp"

#include "engine/core/Scene.hpp"
#include "engine/device/Screen.hpp"
#include "engine/inspect/ScreenRects.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/level/Data.hpp"
#include "game/levelselect/LevelSelectionLogic.hpp"
#include "game/levelselect/PageSwiper.hpp"

#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Names parameterised tests after their cases' descriptions.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    }
};

class LevelSelectMap : public ::testing::Test {
protected:
    static constexpr int kLevelsPerPage = 15;

    // Opens the map on a fresh game holding `seeded`, on a screen of this size, and runs
    // its first frame unless asked not to (the map has woken, nothing has started yet).
    void open(const std::vector<eng::StoreEntry>& seeded = {}, int width = 1280, int height = 720,
              bool runFirstFrame = true) {
        h.reset(); // one game at a time
        h = std::make_unique<Harness>(assetsWithout ? assetsWithout->folder() : PLINKORA_ASSETS, seeded);
        eng::Screen::setSize(width, height);
        h->load("LevelSelector");
        if (runFirstFrame) h->step();
    }

    // Store entries for map levels first..last finished with `stars` each.
    static std::vector<eng::StoreEntry> finished(int first, int last, int stars) {
        std::vector<eng::StoreEntry> out;
        for (int n = first; n <= last; ++n) {
            out.push_back({game::Data::isFinishedKey(n + 1), 1});
            out.push_back({game::Data::starsKey(n + 1), stars});
        }
        return out;
    }
    static std::vector<eng::StoreEntry> plus(std::vector<eng::StoreEntry> a, const std::vector<eng::StoreEntry>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    static std::string markerPath(int level) {
        return "Canvas/LevelsPanel/Page" + std::to_string((level - 1) / kLevelsPerPage + 1) + "/Level" +
               std::to_string(level);
    }
    game::LevelSelectionLogic& logic() { return *h->find("LevelManager")->getComponent<game::LevelSelectionLogic>(); }
    game::PageSwiper& swiper() { return *h->find("Canvas/LevelsPanel")->getComponent<game::PageSwiper>(); }
    const game::LevelList& record(int level) { return logic().levelList.at(level - 1); }
    std::string markerSprite(int level) { return h->find(markerPath(level))->getComponent<eng::Image>()->sprite.name; }
    std::string statsSprite(int level) {
        return h->find(markerPath(level) + "/Stats")->getComponent<eng::Image>()->sprite.name;
    }
    bool shown(const std::string& path) { return h->find(path) && h->find(path)->activeInHierarchy(); }

    // The centre of an element as drawn now, in screen pixels.
    eng::Vec2 centreOf(const std::string& path) {
        auto rect = eng::ScreenRects::ofPath(path);
        EXPECT_TRUE(rect.has_value()) << path << " is not drawn";
        return rect ? rect->center() : eng::Vec2{};
    }
    // A press on a level's marker held for `frames` frames, then released.
    void pressLevel(int level, int frames) {
        const eng::Vec2 at = centreOf(markerPath(level));
        h->pressScreen(at);
        h->step(frames);
        h->releaseScreen(at);
        h->step();
    }
    // A horizontal swipe from the screen's centre; a negative `dx` moves the finger left.
    void swipe(float dx, int frames) {
        const eng::Vec2 from{eng::Screen::width() / 2.f, eng::Screen::height() / 2.f + 140.f};
        h->dragScreen(from, from + eng::Vec2{dx, 0.f}, frames);
    }
    float stripX() { return swiper().getComponent<eng::RectTransform>()->screenPosition().x; }
    float pageWidth() { return static_cast<float>(eng::Screen::width()) * swiper().screenWidthOffest; }
    bool leftForLevel(int level) { return h->scene().name() == "Level" + std::to_string(level); }

    // Set before open() for a game whose assets lack one scene; outlives the game.
    std::optional<AssetsWithoutScene> assetsWithout;
    std::unique_ptr<Harness> h;
};
